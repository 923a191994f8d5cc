#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/timers/pooled_timer.h"
#include "common/timers/timing_wheel.h"

namespace Wallkeep::inline Common2 {

/// A wheel and the clock that its timers read.
class TimingWheelTimerManager {
public:
    virtual ~TimingWheelTimerManager() = default;

    virtual std::int64_t Now() const = 0;

protected:
    /// With `safe`, 100 slots for any thread; without, 128 slots for one.
    TimingWheelTimerManager(bool safe, std::int64_t tick);

    /// Advances the wheel by one tick.
    void Step() { _timingWheel->AdvanceTick(); }

private:
    friend class TimingWheelTimer;

    /// Shared with the timers, which the object pool may dispose of after the manager has gone.
    std::shared_ptr<TimingWheels::ITimingWheel> _timingWheel;
};

/// A timer that adds a new task to its manager's wheel each time the last one has completed.
class TimingWheelTimer : public PooledTimer {
public:
    void DoInit(TimingWheelTimerManager& manager, std::string_view name);

protected:
    explicit TimingWheelTimer(TimerThreading threading)
        : PooledTimer(threading, Rearming::AfterTick) {}

private:
    std::int64_t Now() const final { return _manager->Now(); }
    void Arm(const Period& period) final;
    bool Disarm() final { return _task->Destroy(); }
    void TaskCompleted(TimingWheels::ITimedTask& task) { Elapse(task.State); }

    TimingWheelTimerManager* _manager = nullptr;
    std::shared_ptr<TimingWheels::ITimingWheel> _timingWheel;
    TimingWheels::ITimedTask* _task = nullptr;
};

} // namespace Wallkeep::inline Common2
