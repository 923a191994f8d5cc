#pragma once

#include <cmath>
#include <string>

namespace Wallkeep {

template <class T>
class FieldTable;

/// A vector shorter than this has no direction, and two points closer than this are equal.
inline constexpr float VectorEpsilon = 1e-5f;

/// A 2D vector. On the ground plane, `Y` carries world z.
struct Vector2 {
    static void DescribeFields(FieldTable<Vector2>& fields);

    static const Vector2 Zero;
    static const Vector2 One;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : X(x), Y(y) {}

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.X * b.X + a.Y * b.Y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

    constexpr float SqrMagnitude() const { return Dot(*this, *this); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    /// Zero when the vector is no longer than `VectorEpsilon`.
    Vector2 Normalized() const {
        const float length = Magnitude();
        return length > VectorEpsilon ? *this / length : Vector2();
    }

    /// "(1.00, 2.00)".
    std::string ToString() const;

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.X, -a.Y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.X * s, a.Y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return a * s; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.X / s, a.Y / s}; }

    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }

    /// Within `VectorEpsilon`, so not transitive.
    friend constexpr bool operator==(Vector2 a, Vector2 b) {
        return (a - b).SqrMagnitude() < VectorEpsilon * VectorEpsilon;
    }

    float X = 0.0f;
    float Y = 0.0f;
};

inline constexpr Vector2 Vector2::Zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::One{1.0f, 1.0f};

} // namespace Wallkeep
