#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

// Arithmetic whose result is defined for every input and is the same on every machine. The
// simulation uses these in place of bare casts, `std::clamp` and the C library's float functions.
namespace Wallkeep {

inline constexpr float Pi = 3.14159274f;
inline constexpr float Deg2Rad = 0.0174532924f;
inline constexpr float Rad2Deg = 57.29578f;

/// Rounds toward zero. NaN and every value out of range, +infinity too, give the smallest integer:
/// an endless duration reads as "no timer".
template <std::signed_integral Integer, std::floating_point Real>
constexpr Integer TruncateTo(Real value) {
    constexpr Integer Smallest = std::numeric_limits<Integer>::min();
    const bool fits = value > static_cast<Real>(Smallest) && value < -static_cast<Real>(Smallest);
    return fits ? static_cast<Integer>(value) : Smallest;
}

constexpr int TruncateToInt(std::floating_point auto value) {
    return TruncateTo<int>(value);
}

constexpr std::int64_t TruncateToLong(std::floating_point auto value) {
    return TruncateTo<std::int64_t>(value);
}

/// Rounds to the nearest whole number, and a half to the even one.
template <std::floating_point Real>
Real Round(Real value) {
    return std::nearbyint(value);
}

int RoundToInt(std::floating_point auto value) {
    return TruncateToInt(Round(value));
}

int FloorToInt(std::floating_point auto value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(std::floating_point auto value) {
    return TruncateToInt(std::ceil(value));
}

/// Whole milliseconds. The product is a float on purpose: 3.3 s is 3300 ms, and 3299 in double.
constexpr std::int64_t SecondsToMilliseconds(float seconds) {
    return TruncateToLong(seconds * 1000.0f);
}

template <std::integral Integer>
constexpr Integer WrappingAdd(Integer a, std::type_identity_t<Integer> b) {
    return static_cast<Integer>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

template <std::integral Integer>
constexpr Integer WrappingSubtract(Integer a, std::type_identity_t<Integer> b) {
    return static_cast<Integer>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

template <std::integral Integer>
constexpr Integer WrappingMultiply(Integer a, std::type_identity_t<Integer> b) {
    return static_cast<Integer>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

/// Raises to `min`, then lowers to `max`, so `max` wins when the bounds cross. NaN passes.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) {
        value = min;
    }
    return value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to [0, 1].
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

// Computed in double and rounded once; angles are in radians.
float Sin(float angle);
float Cos(float angle);
float Tan(float angle);
float Asin(float value);
float Acos(float value);
float Atan2(float y, float x);
float Pow(float base, float exponent);

} // namespace Wallkeep
