/*
 * Draws from the shared logic generator, so each call moves the sequence on for later draws.
 */
#include "fight_core/skills/aiming.h"

#include "common/random/logic_random.h"
#include "fight_core/controllers/random_points.h"

namespace Wallkeep::AppCore::Aiming {

Vector3 DrawPointAround(Vector3 center, float radius) {
    return RandomExtensions::Next(LogicRandom::Instance(), center, radius, radius);
}

} // namespace Wallkeep::AppCore::Aiming
