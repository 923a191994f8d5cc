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

/// Rounds toward zero. NaN and every value out of range, +infinity too, give the smallest integer.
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

/// Rounds toward zero, and saturates: a value past the range gives the end it passed, and NaN
/// gives 0. For weights, amounts and counts that content can make huge, which must not turn into
/// the smallest integer as `TruncateTo` makes them.
template <std::signed_integral Integer, std::floating_point Real>
constexpr Integer SaturatingTruncateTo(Real value) {
    constexpr Real Smallest = static_cast<Real>(std::numeric_limits<Integer>::min());
    if (value != value) {
        return 0;
    }
    if (value <= Smallest) {
        return std::numeric_limits<Integer>::min();
    }
    return value < -Smallest ? static_cast<Integer>(value) : std::numeric_limits<Integer>::max();
}

/// `RoundToInt` and its kin, saturating as `SaturatingTruncateTo` does.
template <std::signed_integral Integer = int, std::floating_point Real>
Integer SaturatingRoundTo(Real value) {
    return SaturatingTruncateTo<Integer>(Round(value));
}

template <std::signed_integral Integer = int, std::floating_point Real>
Integer SaturatingFloorTo(Real value) {
    return SaturatingTruncateTo<Integer>(std::floor(value));
}

template <std::signed_integral Integer = int, std::floating_point Real>
Integer SaturatingCeilTo(Real value) {
    return SaturatingTruncateTo<Integer>(std::ceil(value));
}

/// Whole milliseconds. The product is a float on purpose: 3.3 s is 3300 ms, and 3299 in double.
/// A time past the range of 64 bits, +infinity too, stops at the largest count, which no run
/// reaches; NaN and a time below the range give the smallest, which reads as no timer.
constexpr std::int64_t SecondsToMilliseconds(float seconds) {
    const float milliseconds = seconds * 1000.0f;
    return milliseconds > 0.0f ? SaturatingTruncateTo<std::int64_t>(milliseconds)
                               : TruncateToLong(milliseconds);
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

/// Integer arithmetic that stops at the ends of the range instead of wrapping.
template <std::integral Integer>
constexpr Integer SaturatingAdd(Integer a, std::type_identity_t<Integer> b) {
    Integer sum{};
    if (!__builtin_add_overflow(a, b, &sum)) {
        return sum;
    }
    return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

template <std::integral Integer>
constexpr Integer SaturatingSubtract(Integer a, std::type_identity_t<Integer> b) {
    Integer difference{};
    if (!__builtin_sub_overflow(a, b, &difference)) {
        return difference;
    }
    return b < 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

template <std::integral Integer>
constexpr Integer SaturatingMultiply(Integer a, std::type_identity_t<Integer> b) {
    Integer product{};
    if (!__builtin_mul_overflow(a, b, &product)) {
        return product;
    }
    return (a < 0) != (b < 0) ? std::numeric_limits<Integer>::min()
                              : std::numeric_limits<Integer>::max();
}

/// Whole seconds as milliseconds in 64 bits, where no count of seconds that content gives wraps.
/// Past the range of 64 bits the product stops at its end.
constexpr std::int64_t SecondsToMilliseconds(std::integral auto seconds) {
    return SaturatingMultiply<std::int64_t>(static_cast<std::int64_t>(seconds), 1000);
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
