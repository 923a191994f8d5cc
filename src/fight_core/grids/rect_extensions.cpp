/*
 * Keeps points inside a rectangle and finds where a segment meets its border. Clamping works one
 * axis at a time through a shared helper, which also reports whether the value lay outside. The
 * border test tries the four edges in turn through the segment intersection and turns the first
 * hit into a normal. No state is kept between calls.
 */
#include "fight_core/grids/rect_extensions.h"

namespace Wallkeep::AppCore::RectExtensions {

namespace {

// The test comes before the write because `value` is a reference. With limits 1 and 9, 9.5 becomes
// 9 and gives true, while 9 itself gives false.
bool ClampInPlace(float& value, float low, float high) {
    const bool isOutside = value < low || value > high;
    value = Clamp(value, low, high);
    return isOutside;
}

/// The direction that leads inward from the limit which `value` has reached, or 0 between them.
float InwardFrom(float value, float low, float high) {
    return value <= low ? 1.0f : value >= high ? -1.0f : 0.0f;
}

} // namespace

bool Contains(Rect rect, Vector2 point, float spacing) {
    rect.SetXMin(rect.GetXMin() + spacing);
    rect.SetYMin(rect.GetYMin() + spacing);
    rect.SetXMax(rect.GetXMax() - spacing);
    rect.SetYMax(rect.GetYMax() - spacing);
    return rect.Contains(point);
}

bool ClampPointInPlace(const Rect& rect, Vector3& point, float spacing) {
    const bool movedX = ClampInPlace(point.X, rect.GetXMin() + spacing, rect.GetXMax() - spacing);
    const bool movedZ = ClampInPlace(point.Z, rect.GetYMin() + spacing, rect.GetYMax() - spacing);
    // Both axes are clamped before the flags are joined, since a call inside the `||` would skip z
    // whenever x had moved.
    return movedX || movedZ;
}

Vector3 ClampPoint(const Rect& rect, Vector3 point, float spacing) {
    ClampPointInPlace(rect, point, spacing);
    return point;
}

std::optional<Vector3> CheckInsideHit(const Rect& rect, Vector3 from, Vector3 to) {
    const float left = rect.GetXMin();
    const float right = rect.GetXMax();
    const float bottom = rect.GetYMin();
    const float top = rect.GetYMax();
    const auto cross = [&](float x0, float z0, float x1, float z1) {
        return CheckLineIntersection(from, to, {x0, 0.0f, z0}, {x1, 0.0f, z1});
    };

    // A crossing that rounding leaves just inside its own edge is never a corner.
    if (const auto hit = cross(left, bottom, right, bottom)) {
        // In a rectangle from 0 to 10 on both axes, a hit at (4, 0) gives (0, 0, 1) and one at the
        // corner (10, 0) gives (-1, 0, 1).
        return Vector3(hit->Z <= bottom ? InwardFrom(hit->X, left, right) : 0.0f, 0.0f, 1.0f);
    }
    if (const auto hit = cross(right, bottom, right, top)) {
        return Vector3(-1.0f, 0.0f, hit->X >= right ? InwardFrom(hit->Z, bottom, top) : 0.0f);
    }
    if (const auto hit = cross(left, top, right, top)) {
        return Vector3(hit->Z >= top ? InwardFrom(hit->X, left, right) : 0.0f, 0.0f, -1.0f);
    }
    if (const auto hit = cross(left, bottom, left, top)) {
        return Vector3(1.0f, 0.0f, hit->X <= left ? InwardFrom(hit->Z, bottom, top) : 0.0f);
    }
    return std::nullopt;
}

std::optional<Vector3> CheckLineIntersection(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const Vector3 first = p1 - p0;
    const Vector3 second = p3 - p2;
    const Vector3 gap = p0 - p2;
    const float denominator = first.X * second.Z - first.Z * second.X;
    // Parallel segments make the denominator 0, and the infinity or NaN that follows fails the
    // range test below. For (0, 0)-(4, 4) against (0, 2)-(10, 2) it is -40, which gives 0.5 and
    // 0.2 and the point (2, 2).
    const float alongFirst = (gap.Z * second.X - gap.X * second.Z) / denominator;
    const float alongSecond = (first.X * gap.Z - first.Z * gap.X) / denominator;

    const auto isOnSegment = [](float t) { return t >= 0.0f && t <= 1.0f; };
    if (!isOnSegment(alongFirst) || !isOnSegment(alongSecond)) {
        return std::nullopt;
    }
    return Vector3(p0.X + first.X * alongFirst, 0.0f, p0.Z + first.Z * alongFirst);
}

} // namespace Wallkeep::AppCore::RectExtensions
