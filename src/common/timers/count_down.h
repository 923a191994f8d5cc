#pragma once

#include "base/event.h"
#include "common/timers/timer.h"

namespace Wallkeep::inline Common2 {

/// Counts whole seconds of real time down, on the thread that drains the message looper.
class CountDown {
public:
    /// Does nothing while it runs. From 0 or less it never completes.
    void Start();
    void Stop();
    void Restart();

    bool IsRuning() const { return _timer.IsActive(); }
    /// The seconds left.
    int GetSeconds() const { return _seconds; }

    /// What `Start` counts from.
    int TotalSeconds = 0;

    Event<CountDown&> OnStart;
    Event<CountDown&> OnStop;
    /// Follows the change to 0. The count-down stops afterwards, even if a handler restarted it.
    Event<CountDown&> OnCompleted;
    /// Follows `OnStart` and each second.
    Event<CountDown&> OnChanged;

private:
    void Tick();

    int _seconds = 0;
    OwnedTimer _timer;
};

} // namespace Wallkeep::inline Common2
