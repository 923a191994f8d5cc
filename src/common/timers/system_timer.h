#pragma once

#include "common/timers/alarm_clock.h"
#include "common/timers/pooled_timer.h"

namespace Wallkeep::inline Common2 {

/// A real-time timer that needs no manager; its interval starts at 100 ms. On a pool thread its
/// ticks can overlap, and a handler's failure is dropped without a report.
class SystemTimer final : public PooledTimer {
public:
    /// With `asyncTick` the timer ticks on a pool thread, and else through the looper. An empty
    /// name is replaced by a made-up one.
    static OwnedTimer Create(std::string_view name, bool asyncTick);

    SystemTimer() : PooledTimer(TimerThreading::AnyThread, Rearming::BeforeTick) {}

    void DoInit(std::string_view name, bool asyncTick);

    /// Throws `ArgumentException` for 0 or less. A running timer counts the new interval from now.
    void SetInterval(std::int64_t interval) override;

private:
    std::int64_t Now() const override;
    void Arm(const Period& period) override;
    bool Disarm() override;
    void NotifyTick() override;
    void Dump() override;

    AlarmClock::Alarm _alarm;
    bool _asyncTick = false;
};

} // namespace Wallkeep::inline Common2
