#pragma once

#include <cstdint>

/// The logic clock, in milliseconds. It belongs to the logic thread, and a new fight continues it.
namespace Wallkeep::inline Common2::LogicTime {

/// The length of one logic frame.
inline constexpr std::int64_t Interval = 33;
inline constexpr float IntervalSeconds = 0.033f;

std::int64_t Now();
float NowSeconds();
void SetNow(std::int64_t now);

/// Moves the clock on by one frame.
void AddInterval();

/// How long the last logic frame took to compute, by the wall clock.
std::int64_t GetLastFrameTiming();
void SetLastFrameTiming(std::int64_t milliseconds);

} // namespace Wallkeep::inline Common2::LogicTime
