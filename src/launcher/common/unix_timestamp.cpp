#include "launcher/common/unix_timestamp.h"

#include "base/checks.h"
#include "common/timers/unix_timestamp.h"

namespace Wallkeep::GameMain::Common {

DateTime DefaultUnixTimestamp::Epoch() {
    return Common2::UnixTimestamp::Epoch();
}

std::int64_t DefaultUnixTimestamp::FromDateTime(DateTime dateTime) {
    return Common2::UnixTimestamp::FromDateTime(dateTime);
}

std::int64_t DefaultUnixTimestamp::Now() const {
    return FromDateTime(DateTime::UtcNow());
}

std::int64_t UnixTimestamp::Now() const {
    return Require(unixTimestamp, "The launcher's clock").Now();
}

} // namespace Wallkeep::GameMain::Common
