#pragma once

#include "common/core/singleton.h"
#include "common/timers/timing_wheel_timer.h"

namespace Wallkeep::inline Common2 {

/// A timer of the logic thread. It ticks every `interval / 33` frames, and at least every frame.
/// A handler's failure is logged, and the timer ticks on.
class LogicTimer final : public TimingWheelTimer {
public:
    LogicTimer() : TimingWheelTimer(TimerThreading::OneThread) {}

private:
    void NotifyTick() override { RaiseTickAndLogFailure(); }
};

/// Drives the logic timers. It never looks at the wall clock, so that a fight replays exactly.
class LogicTimerManager final : public TimingWheelTimerManager,
                                public Singleton<LogicTimerManager> {
public:
    LogicTimerManager();

    OwnedTimer AddTimer(std::string_view name);

    /// Once per logic frame, after `LogicTime::AddInterval`.
    void Update() { Step(); }

    std::int64_t Now() const override;
};

} // namespace Wallkeep::inline Common2
