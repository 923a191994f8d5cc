/*
 * Keeps the logic clock and the last frame's timing in one process-wide object without a lock.
 * Time moves only through SetNow and AddInterval.
 */
#include "common/timers/logic_time.h"

#include "base/process_state.h"

namespace Wallkeep::inline Common2::LogicTime {

namespace {

struct Clock {
    std::int64_t Now = 0;
    std::int64_t LastFrameTiming = 0;
};

Clock& GetClock() {
    return ProcessWide<Clock>::Get();
}

} // namespace

std::int64_t Now() {
    return GetClock().Now;
}

float NowSeconds() {
    // The cast keeps every single millisecond only up to 16,777,216, about 4.6 hours.
    return static_cast<float>(Now()) / 1000.0f;
}

void SetNow(std::int64_t now) {
    GetClock().Now = now;
}

void AddInterval() {
    GetClock().Now += Interval;
}

std::int64_t GetLastFrameTiming() {
    return GetClock().LastFrameTiming;
}

void SetLastFrameTiming(std::int64_t milliseconds) {
    GetClock().LastFrameTiming = milliseconds;
}

} // namespace Wallkeep::inline Common2::LogicTime
