#pragma once

#include <atomic>
#include <memory>

#include "base/clock.h"

namespace Wallkeep {

/// A clock that moves only when the test says so. It starts at noon UTC on 2024-01-01, a Monday,
/// in a zone eight hours ahead.
class ManualClock final : public IClock {
public:
    /// Makes one the process's clock. It lives until the process state is reset.
    static ManualClock& Install() {
        const auto clock = std::make_shared<ManualClock>();
        InstallClock(clock);
        return *clock;
    }

    void Advance(TimeSpan span) {
        _utcTicks += span.Ticks;
        _monotonicTicks += span.Ticks;
    }

    void AdvanceMilliseconds(std::int64_t count) { Advance(TimeSpan::FromMilliseconds(count)); }

    /// Sets the wall clock alone, as a player can.
    void SetUtcNow(DateTime utc) { _utcTicks = utc.GetTicks(); }

    DateTime GetUtcNow() const override { return DateTime(_utcTicks, DateTimeKind::Utc); }
    TimeSpan GetUtcOffset(DateTime) const override { return TimeSpan::FromHours(8); }
    TimeSpan GetMonotonicTime() const override { return {_monotonicTicks}; }

private:
    std::atomic<std::int64_t> _utcTicks = DateTime(2024, 1, 1, 12).GetTicks();
    std::atomic<std::int64_t> _monotonicTicks = 0;
};

} // namespace Wallkeep
