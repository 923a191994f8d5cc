#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "base/format.h"
#include "base/numerics.h"

// The application module's integer vectors. Their arithmetic wraps around.
namespace Wallkeep::Models {

struct Vector2Int {
    static constexpr int HashFactor = 397;

    constexpr int GetHashCode() const { return WrappingMultiply(X, HashFactor) ^ Y; }
    std::string ToString() const { return Format("({0},{1})", X, Y); }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
        return {WrappingAdd(a.X, b.X), WrappingAdd(a.Y, b.Y)};
    }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
        return {WrappingSubtract(a.X, b.X), WrappingSubtract(a.Y, b.Y)};
    }
    bool operator==(const Vector2Int&) const = default;

    int X = 0;
    int Y = 0;
};

struct Vector3Int {
    constexpr int GetHashCode() const {
        return Vector2Int{Vector2Int{X, Y}.GetHashCode(), Z}.GetHashCode();
    }
    std::string ToString() const { return Format("({0},{1},{2})", X, Y, Z); }

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
        return {WrappingAdd(a.X, b.X), WrappingAdd(a.Y, b.Y), WrappingAdd(a.Z, b.Z)};
    }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
        return {WrappingSubtract(a.X, b.X), WrappingSubtract(a.Y, b.Y), WrappingSubtract(a.Z, b.Z)};
    }
    bool operator==(const Vector3Int&) const = default;

    int X = 0;
    int Y = 0;
    int Z = 0;
};

} // namespace Wallkeep::Models

template <>
struct std::hash<Wallkeep::Models::Vector2Int> {
    std::size_t operator()(Wallkeep::Models::Vector2Int v) const { return v.GetHashCode(); }
};

template <>
struct std::hash<Wallkeep::Models::Vector3Int> {
    std::size_t operator()(Wallkeep::Models::Vector3Int v) const { return v.GetHashCode(); }
};
