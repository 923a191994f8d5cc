#pragma once

#include <cmath>
#include <string>

#include "base/numerics.h"
#include "platform/engine/vector2.h"

namespace Wallkeep {

/// A point or direction: x right, y up, z forward. The simulation's results depend on the order of
/// the operations below, which must stay as they are.
struct Vector3 {
    static void DescribeFields(FieldTable<Vector3>& fields);

    static const Vector3 Zero;
    static const Vector3 One;
    static const Vector3 Right;
    static const Vector3 Left;
    static const Vector3 Up;
    static const Vector3 Down;
    static const Vector3 Forward;
    static const Vector3 Back;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }

    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    }

    /// The product, component by component.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.X * b.X, a.Y * b.Y, a.Z * b.Z};
    }

    /// `t` is clamped to [0, 1].
    static constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
        return from + (to - from) * Clamp01(t);
    }

    /// Mirrors a direction off the plane that has the given unit normal.
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        return -2.0f * Dot(normal, direction) * normal + direction;
    }

    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

    /// In degrees, from 0 to 180; 0 when either vector is next to nothing.
    static float Angle(Vector3 from, Vector3 to);

    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    /// Zero when the vector is no longer than `VectorEpsilon`.
    Vector3 Normalized() const {
        const float length = Magnitude();
        return length > VectorEpsilon ? *this / length : Vector3();
    }

    /// The point on the ground plane.
    constexpr Vector2 XZ() const { return {X, Z}; }

    /// "(1.00, 2.00, 3.00)".
    std::string ToString() const;

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
    }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.X, -a.Y, -a.Z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.X * s, a.Y * s, a.Z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return a * s; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.X / s, a.Y / s, a.Z / s}; }

    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }

    /// Within `VectorEpsilon`, so not transitive.
    friend constexpr bool operator==(Vector3 a, Vector3 b) {
        return (a - b).SqrMagnitude() < VectorEpsilon * VectorEpsilon;
    }

    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
};

inline constexpr Vector3 Vector3::Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::Back{0.0f, 0.0f, -1.0f};

} // namespace Wallkeep
