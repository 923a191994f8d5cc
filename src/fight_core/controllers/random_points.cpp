/*
 * Picks random ground points from the caller's generator, with draws in a fixed order so that a
 * seeded sequence repeats.
 */
#include "fight_core/controllers/random_points.h"

namespace Wallkeep::inline Common2::RandomExtensions {

Vector3 Next(Random& random, Vector3 center, float minRange, float maxRange) {
    Vector3 toward = center;
    if (maxRange > 0.0f) {
        toward.X = Next(random, center.X - maxRange, center.X + maxRange);
        toward.Z = Next(random, center.Z - maxRange, center.Z + maxRange);
    }
    // The point in the square gives just the direction; the distance is a draw of its own. From
    // centre (10, 0, 10), toward (13, 0, 14) gives direction (0.6, 0, 0.8), and a distance of 10
    // ends at (16, 0, 18).
    const Vector3 direction = Vector3(toward.X - center.X, 0.0f, toward.Z - center.Z).Normalized();
    return center + direction * Next(random, minRange, maxRange);
}

Vector3 Next(Random& random, const Rect& rect, float spacing) {
    // The rectangle's y axis is the ground's z axis.
    const float x = Next(random, rect.GetXMin() + spacing, rect.GetXMax() - spacing);
    const float z = Next(random, rect.GetYMin() + spacing, rect.GetYMax() - spacing);
    return {x, 0.0f, z};
}

} // namespace Wallkeep::inline Common2::RandomExtensions
