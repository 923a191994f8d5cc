#pragma once

#include <optional>

#include "platform/engine/rect.h"
#include "platform/engine/vector3.h"

/// Tests against a rectangle on the ground plane, whose y is world z.
namespace Wallkeep::AppCore::RectExtensions {

/// Whether the point is at least `spacing` inside. The low edges count, the high ones do not.
bool Contains(Rect rect, Vector2 point, float spacing);

/// Moves x and z to at least `spacing` inside, and tells whether it had to. Where the limits cross,
/// the high one wins.
bool ClampPointInPlace(const Rect& rect, Vector3& point, float spacing);
Vector3 ClampPoint(const Rect& rect, Vector3 point, float spacing);

/// The inward normal of the first edge (bottom, right, top, left) that the segment crosses. At a
/// corner it is the sum of both edges' normals, not normalised.
std::optional<Vector3> CheckInsideHit(const Rect& rect, Vector3 from, Vector3 to);

/// Where the segments p0-p1 and p2-p3 cross, at height 0. Parallel ones never do.
std::optional<Vector3> CheckLineIntersection(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

} // namespace Wallkeep::AppCore::RectExtensions
