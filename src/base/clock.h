#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/date_time.h"

namespace Wallkeep {

/// Where real time comes from. Any thread may read it.
class IClock {
public:
    virtual ~IClock() = default;

    virtual DateTime GetUtcNow() const = 0;
    /// How far local time is ahead of UTC at that universal time.
    virtual TimeSpan GetUtcOffset(DateTime utc) const = 0;
    /// The time since some fixed moment. It never goes back, whatever happens to the wall clock.
    virtual TimeSpan GetMonotonicTime() const = 0;
};

/// The operating system's clock, unless another has been installed.
const IClock& GetClock();

/// Replaces the clock until `ResetProcessState`. Other threads may be reading the old one.
void InstallClock(std::shared_ptr<const IClock> clock);

/// Measures on the monotonic clock. A new one is stopped, at zero.
class Stopwatch {
public:
    static Stopwatch StartNew();

    /// Goes on from the time measured so far.
    void Start();
    void Stop();
    /// Starts again from zero.
    void Restart() { *this = StartNew(); }

    bool IsRunning() const { return _startedAt.has_value(); }
    TimeSpan GetElapsed() const;
    std::int64_t GetElapsedMilliseconds() const { return GetElapsed().GetWholeMilliseconds(); }

private:
    TimeSpan _measured;
    std::optional<TimeSpan> _startedAt;
};

} // namespace Wallkeep
