/*
 * Converts between `DateTime` and Unix time by way of the distance from the epoch; the current
 * time takes the same path as any other.
 */
#include "common/timers/unix_timestamp.h"

#include <algorithm>

namespace Wallkeep::inline Common2::UnixTimestamp {

namespace {

TimeSpan SinceEpoch(DateTime dateTime) {
    // A moment before 1970 counts as 0, so converting it there and back gives the epoch.
    return std::max(dateTime - Epoch(), TimeSpan{});
}

} // namespace

DateTime Epoch() {
    return DateTime::UnixEpoch();
}

std::int64_t Now() {
    return FromDateTime(DateTime::UtcNow());
}

std::int64_t NowInMilliseconds() {
    return FromDateTimeInMilliseconds(DateTime::UtcNow());
}

std::int64_t FromDateTime(DateTime dateTime) {
    return SinceEpoch(dateTime).GetWholeSeconds();
}

std::int64_t FromDateTimeInMilliseconds(DateTime dateTime) {
    return SinceEpoch(dateTime).GetWholeMilliseconds();
}

DateTime ToDateTime(std::int64_t unixTime) {
    // Nothing is clamped in this direction: -60 gives the time one minute before the epoch.
    return Epoch() + TimeSpan::FromSeconds(unixTime);
}

DateTime ToLocalDateTime(std::int64_t unixTime) {
    return ToDateTime(unixTime).ToLocalTime();
}

} // namespace Wallkeep::inline Common2::UnixTimestamp
