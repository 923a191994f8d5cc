/*
 * Supplies the current time from a replaceable clock, and a stopwatch that runs on it. Readers
 * load an atomic pointer and take no lock, while installing a clock changes that pointer under a
 * mutex. The stopwatch keeps the total of its finished runs and asks the current clock about the
 * run still going.
 */
#include "base/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>
#include <vector>

#include "base/process_state.h"

namespace Wallkeep {

namespace {

template <class ChronoClock>
TimeSpan Read() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    return {std::chrono::duration_cast<Ticks>(ChronoClock::now().time_since_epoch()).count()};
}

class SystemClock final : public IClock {
public:
    DateTime GetUtcNow() const override {
        return DateTime::UnixEpoch(DateTimeKind::Utc) + Read<std::chrono::system_clock>();
    }

    TimeSpan GetUtcOffset(DateTime utc) const override {
        const std::time_t seconds = (utc - DateTime::UnixEpoch()).GetWholeSeconds();
        std::tm local{};
        // `localtime_r` gives null for a time that it cannot convert, and the offset is then zero.
        return TimeSpan::FromSeconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
    }

    TimeSpan GetMonotonicTime() const override { return Read<std::chrono::steady_clock>(); }
};

struct Clocks {
    SystemClock System;
    std::atomic<const IClock*> Current = &System;
    std::mutex Mutex;
    /// A replaced clock stays alive, so that reading the time needs no lock.
    std::vector<std::shared_ptr<const IClock>> Installed;
};

} // namespace

const IClock& GetClock() {
    return *ProcessWide<Clocks>::Get().Current.load();
}

void InstallClock(std::shared_ptr<const IClock> clock) {
    Clocks& clocks = ProcessWide<Clocks>::Get();
    const std::lock_guard lock(clocks.Mutex);
    // Null goes back to the system clock. Otherwise the list owns the new clock before the pointer
    // to it is published.
    clocks.Current = clock ? clocks.Installed.emplace_back(std::move(clock)).get() : &clocks.System;
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

void Stopwatch::Start() {
    // Starting a running stopwatch changes nothing, so the current run is not lost.
    if (!_startedAt) {
        _startedAt = GetClock().GetMonotonicTime();
    }
}

void Stopwatch::Stop() {
    // Must come before the reset: `GetElapsed` counts the current run only while `_startedAt` is
    // set.
    _measured = GetElapsed();
    _startedAt.reset();
}

TimeSpan Stopwatch::GetElapsed() const {
    return _startedAt ? _measured + (GetClock().GetMonotonicTime() - *_startedAt) : _measured;
}

} // namespace Wallkeep
