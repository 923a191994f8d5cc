#pragma once

#include <cstdint>

#include "base/date_time.h"

/// Wall-clock time as whole seconds or milliseconds since 1970.
namespace Wallkeep::inline Common2::UnixTimestamp {

/// 1970-01-01 00:00:00, of no kind.
DateTime Epoch();

std::int64_t Now();
std::int64_t NowInMilliseconds();

/// Both count a local time as if it were universal, and give 0 for a time before 1970.
std::int64_t FromDateTime(DateTime dateTime);
std::int64_t FromDateTimeInMilliseconds(DateTime dateTime);

/// Both take seconds.
DateTime ToDateTime(std::int64_t unixTime);
DateTime ToLocalDateTime(std::int64_t unixTime);

} // namespace Wallkeep::inline Common2::UnixTimestamp
