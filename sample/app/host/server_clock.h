#pragma once

#include <atomic>
#include <cstdint>

#include "common/timers/server_timestamp.h"

namespace Wallkeep::Sample {

/// The server's time as last heard, carried forward by the monotonic clock, so that setting the
/// device's clock does not move it. It starts at the device's time. Any thread may use it.
class ServerClock final : public IServerTimestamp {
public:
    ServerClock();

    /// Takes the time that the server has just reported, since 1970.
    void Synchronize(std::int64_t serverMilliseconds);

    std::int64_t Now() const override;
    std::int64_t NowInMilliseconds() const override;

    // Both give local time.
    DateTime NowDateTime() const override;
    DateTime ConvertToDateTime(std::int64_t unixTimestamp) const override;

private:
    TimeSpan GetTimeSince1970() const;

    std::atomic<TimeSpan> _aheadOfMonotonic;
};

} // namespace Wallkeep::Sample
