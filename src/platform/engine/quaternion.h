#pragma once

#include "platform/engine/vector3.h"

namespace Wallkeep {

/// A rotation. Angles are in degrees; a quarter turn about up takes forward to right.
struct Quaternion {
    static const Quaternion Identity;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}

    /// The axis need not be normalised; a zero axis gives the identity.
    static Quaternion AngleAxis(float angle, Vector3 axis);

    /// Turns about z, then x, then y.
    static Quaternion Euler(Vector3 angles);

    /// Takes z to `forward`, and y as near to `up` as that allows. A zero `forward` gives the
    /// identity, and one along `up` the shortest turn from z.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up);

    /// The angles that `Euler` makes this rotation from, each in [0, 360).
    Vector3 ToEuler() const;

    constexpr Quaternion Inverse() const { return {-X, -Y, -Z, W}; }
    Quaternion Normalized() const;

    /// `b` first, then `a`.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.W * b.X + a.X * b.W + a.Y * b.Z - a.Z * b.Y,
                a.W * b.Y + a.Y * b.W + a.Z * b.X - a.X * b.Z,
                a.W * b.Z + a.Z * b.W + a.X * b.Y - a.Y * b.X,
                a.W * b.W - a.X * b.X - a.Y * b.Y - a.Z * b.Z};
    }

    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 axis(q.X, q.Y, q.Z);
        const Vector3 twice = Vector3::Cross(axis, v) * 2.0f;
        return v + twice * q.W + Vector3::Cross(axis, twice);
    }

    /// Whether both are the same rotation, to within a fifth of a degree.
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        constexpr float LeastCosine = 0.999999f;
        const float cosine = a.X * b.X + a.Y * b.Y + a.Z * b.Z + a.W * b.W;
        return cosine > LeastCosine || cosine < -LeastCosine;
    }

    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float W = 1.0f;
};

inline constexpr Quaternion Quaternion::Identity{};

} // namespace Wallkeep
