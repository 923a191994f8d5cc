/*
 * Tells the server's time as an offset added to the monotonic clock. Synchronize replaces the
 * offset, and the methods that tell the current time add it to the clock's reading at that moment.
 * The offset is the one shared value, and it is atomic.
 */
#include "sample/app/host/server_clock.h"

#include "base/clock.h"
#include "common/timers/unix_timestamp.h"

namespace Wallkeep::Sample {

ServerClock::ServerClock() {
    Synchronize(UnixTimestamp::NowInMilliseconds());
}

void ServerClock::Synchronize(std::int64_t serverMilliseconds) {
    // If the server reports 10,000 ms while the monotonic clock stands at 4,000 ms, the offset is
    // 6,000 ms, and 500 ms later the time reads 10,500 ms.
    _aheadOfMonotonic =
        TimeSpan::FromMilliseconds(serverMilliseconds) - GetClock().GetMonotonicTime();
}

std::int64_t ServerClock::Now() const {
    return GetTimeSince1970().GetWholeSeconds();
}

std::int64_t ServerClock::NowInMilliseconds() const {
    return GetTimeSince1970().GetWholeMilliseconds();
}

DateTime ServerClock::NowDateTime() const {
    return (UnixTimestamp::Epoch() + GetTimeSince1970()).ToLocalTime();
}

DateTime ServerClock::ConvertToDateTime(std::int64_t unixTimestamp) const {
    return UnixTimestamp::ToLocalDateTime(unixTimestamp);
}

TimeSpan ServerClock::GetTimeSince1970() const {
    return GetClock().GetMonotonicTime() + _aheadOfMonotonic;
}

} // namespace Wallkeep::Sample
