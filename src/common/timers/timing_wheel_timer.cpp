/*
 * Runs pooled timers on a timing wheel. Each wait becomes one wheel task that carries the ticket
 * in its `State`, and `TaskCompleted` hands it back to `Elapse`.
 */
#include "common/timers/timing_wheel_timer.h"

#include "common/timers/wheel_v1.h"
#include "common/timers/wheel_v2.h"

namespace Wallkeep::inline Common2 {

namespace {

constexpr int SafeWheelSize = 100;
// A power of two, unlike the plain count above: 2 to the 7th gives 128 slots.
constexpr int UnsafeWheelExponent = 7;

} // namespace

TimingWheelTimerManager::TimingWheelTimerManager(bool safe, std::int64_t tick) {
    using namespace TimingWheels;
    if (safe) {
        _timingWheel = std::make_shared<WheelV1::SafeTimingWheel>(tick, SafeWheelSize);
    } else {
        _timingWheel = std::make_shared<WheelV2::TimingWheel>(tick, UnsafeWheelExponent);
    }
}

void TimingWheelTimer::DoInit(TimingWheelTimerManager& manager, std::string_view name) {
    _manager = &manager;
    _timingWheel = manager._timingWheel;
    InitTimer(name, 0);
}

void TimingWheelTimer::Arm(const Period& period) {
    // The pointer is kept for `Disarm` and is good for this wait only, because the wheel reuses a
    // completed task.
    _task = &_timingWheel->AddTask(period.Interval, Bind<&TimingWheelTimer::TaskCompleted>(this),
                                   period.Ticket);
}

} // namespace Wallkeep::inline Common2
