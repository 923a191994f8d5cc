#pragma once

#include "base/subscription.h"
#include "common/core/singleton.h"
#include "common/timers/priority_queue_timer.h"

namespace Wallkeep::inline Common2 {

/// A timer of the main thread that follows the engine's game time, and so its time scale. It ticks
/// at most once in a frame. A handler's failure is logged.
class EngineTimer final : public PriorityQueueTimer {
public:
    EngineTimer() : PriorityQueueTimer(TimerThreading::OneThread) {}

private:
    void NotifyTick() override { RaiseTickAndLogFailure(); }
};

/// Drives the engine timers from the engine's frame update.
class EngineTimerManager final : public PriorityQueueTimerManager,
                                 public Singleton<EngineTimerManager> {
public:
    EngineTimerManager();

    OwnedTimer AddTimer(std::string_view name);

    std::int64_t Now() const override;

private:
    Subscription _frameUpdate;
};

} // namespace Wallkeep::inline Common2
