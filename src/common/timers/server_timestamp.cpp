/*
 * Keeps one process-wide clock. `SetInstance` takes ownership and destroys the clock installed
 * before, so a reference obtained from `Instance` must not be kept across it.
 */
#include "common/timers/server_timestamp.h"

#include "base/checks.h"
#include "base/process_state.h"

namespace Wallkeep::inline Common2 {

namespace {

using InstalledClock = ProcessWide<std::unique_ptr<IServerTimestamp>>;

} // namespace

IServerTimestamp& ServerTimestamp::Instance() {
    return Require(InstalledClock::Get(), "The server's clock");
}

void ServerTimestamp::SetInstance(std::unique_ptr<IServerTimestamp> clock) {
    InstalledClock::Get() = std::move(clock);
}

} // namespace Wallkeep::inline Common2
