#pragma once

#include "base/date_time.h"
#include "base/event.h"
#include "common/timers/timer.h"

namespace Wallkeep::inline Common2 {

/// Raises a time-out when it has not been reset for a while. It checks once a second, on the
/// thread that drains the message looper.
class WatchDog {
public:
    WatchDog();

    /// `timeout` is in seconds.
    void Start(int timeout);
    void Stop() { _timer->Stop(); }
    /// Counts the time-out from now again.
    void Reset();
    /// Ends the watchdog for good, as its destructor does.
    void Dispose() { _timer.Reset(); }

    bool IsTimeout() const;

    /// The watchdog resets itself afterwards, and goes on watching.
    Event<WatchDog&> OnTimeout;

private:
    void Tick();

    OwnedTimer _timer;
    DateTime _expiredTime;
    int _timeout = 0;
};

} // namespace Wallkeep::inline Common2
