#pragma once

#include <cstdint>
#include <memory>

#include "base/date_time.h"

namespace Wallkeep::inline Common2 {

/// The game server's clock. The application implements and installs it.
class IServerTimestamp {
public:
    virtual ~IServerTimestamp() = default;

    /// Seconds since 1970.
    virtual std::int64_t Now() const = 0;
    virtual std::int64_t NowInMilliseconds() const = 0;
    virtual DateTime NowDateTime() const = 0;
    virtual DateTime ConvertToDateTime(std::int64_t unixTimestamp) const = 0;
};

namespace ServerTimestamp {

/// Throws `NullReferenceException` until a clock is installed.
IServerTimestamp& Instance();
void SetInstance(std::unique_ptr<IServerTimestamp> clock);

} // namespace ServerTimestamp

} // namespace Wallkeep::inline Common2
