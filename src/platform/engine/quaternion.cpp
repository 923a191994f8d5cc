/*
 * Builds rotations from an axis, from Euler angles or from a view direction, and converts them
 * back to angles. Euler composition relies on the axis-angle form, and the reverse conversion
 * reads the angles off the rotated axes. Degenerate directions are handled before a division or a
 * matrix could go wrong.
 */
#include "platform/engine/quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Wallkeep {

namespace {

glm::vec3 ToGlm(Vector3 v) {
    return {v.X, v.Y, v.Z};
}

// Moves negative angles up a turn, so -90 becomes 270. Tiny negatives such as -0.00005 are
// rounding noise and become 0, not almost 360.
float ToPositiveDegrees(float radians) {
    constexpr float FullTurn = 360.0f;
    constexpr float RoundingNoise = 1e-4f;
    const float degrees = radians * Rad2Deg;
    return degrees < -RoundingNoise ? degrees + FullTurn : std::fmax(degrees, 0.0f);
}

} // namespace

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero) {
        return Identity;
    }
    const float half = angle * Deg2Rad * 0.5f;
    const Vector3 part = unit * Sin(half);
    return {part.X, part.Y, part.Z, Cos(half)};
}

Quaternion Quaternion::Euler(Vector3 angles) {
    return AngleAxis(angles.Y, Vector3::Up) * AngleAxis(angles.X, Vector3::Right) *
           AngleAxis(angles.Z, Vector3::Forward);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    if (z == Vector3::Zero) {
        return Identity;
    }
    const Vector3 x = Vector3::Cross(up, z).Normalized();
    // No sideways axis exists when `forward` lies along `up`, so the turn from z is built
    // directly. If z also lies along the forward axis, the cross product is zero and up serves as
    // the axis for a turn of 0 or 180 degrees.
    if (x == Vector3::Zero) {
        const Vector3 axis = Vector3::Cross(Vector3::Forward, z);
        return AngleAxis(Vector3::Angle(Vector3::Forward, z),
                         axis == Vector3::Zero ? Vector3::Up : axis);
    }
    const glm::quat q = glm::quat_cast(glm::mat3(ToGlm(x), ToGlm(Vector3::Cross(z, x)), ToGlm(z)));
    return {q.x, q.y, q.z, q.w};
}

Vector3 Quaternion::ToEuler() const {
    constexpr float SmallestLevelPart = 1e-4f;
    const Vector3 right = *this * Vector3::Right;
    const Vector3 forward = *this * Vector3::Forward;
    const float level = forward.XZ().Magnitude();
    const float pitch = ToPositiveDegrees(Atan2(-forward.Y, level));
    if (level < SmallestLevelPart) {
        // Looking straight up or down, yaw and roll turn about one axis: yaw takes it all.
        return {pitch, ToPositiveDegrees(Atan2(-right.Z, right.X)), 0.0f};
    }
    const Vector3 up = *this * Vector3::Up;
    // Both roll arguments carry the cosine of the pitch as a factor, which cancels in the ratio.
    return {pitch, ToPositiveDegrees(Atan2(forward.X, forward.Z)),
            ToPositiveDegrees(Atan2(right.Y, up.Y))};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(X * X + Y * Y + Z * Z + W * W);
    return length > VectorEpsilon ? Quaternion(X / length, Y / length, Z / length, W / length)
                                  : Identity;
}

} // namespace Wallkeep
