#pragma once

#include <atomic>

#include "common/core/singleton.h"
#include "common/timers/polling_thread.h"
#include "common/timers/timing_wheel_timer.h"

namespace Wallkeep::inline Common2 {

/// A wall-clock timer that counts in steps of 10 ms. A handler's failure is logged.
class GenericTimer final : public TimingWheelTimer {
public:
    GenericTimer() : TimingWheelTimer(TimerThreading::AnyThread) {}

    void DoInit(TimingWheelTimerManager& manager, std::string_view name, bool asyncTick);

private:
    void NotifyTick() override;

    bool _asyncTick = false;
};

/// Drives the generic timers from a thread of its own.
class GenericTimerManager final : public TimingWheelTimerManager,
                                  public Singleton<GenericTimerManager> {
public:
    GenericTimerManager();

    /// With `asyncTick` the timer ticks on the manager's thread, and else through the looper.
    OwnedTimer AddTimer(std::string_view name, bool asyncTick);

    /// Starts the thread. The application calls it once.
    void Start();
    /// Waits for the thread to end. A stopped manager does not start again.
    void Stop() { _thread.Stop(); }
    /// Replaces the thread, even one that is stuck in a handler.
    void ReloadThread() { _thread.Reload(); }
    void StopThreads() { Stop(); }

    /// One pass of the thread: at most one tick, so it catches up gradually after a stall.
    void Update();

    std::int64_t Now() const override;

private:
    std::atomic<std::int64_t> _lastTime;
    /// Gathered, and not yet turned into ticks.
    std::atomic<std::int64_t> _time = 0;
    PollingThread _thread{Bind<&GenericTimerManager::Update>(this)};
};

} // namespace Wallkeep::inline Common2
