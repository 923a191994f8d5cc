/*
 * Drives a pooled timer with alarms from the process's `AlarmClock`. Each wait sets one alarm,
 * whose callback carries the wait's ticket into `Elapse`; the tick that follows is raised on the
 * spot or posted, as `_asyncTick` says.
 */
#include "common/timers/system_timer.h"

#include "common/core/logger.h"
#include "common/pools/object_pool.h"
#include "common/timers/unix_timestamp.h"

namespace Wallkeep::inline Common2 {

namespace {

constexpr std::int64_t DefaultInterval = 100;

} // namespace

OwnedTimer SystemTimer::Create(std::string_view name, bool asyncTick) {
    return OwnedTimer(*ObjectPool::Instance().Rent<SystemTimer>(name, asyncTick));
}

void SystemTimer::DoInit(std::string_view name, bool asyncTick) {
    _asyncTick = asyncTick;
    if (name.empty()) {
        // The mask keeps the low 31 bits of the address, so the cast to `int` never gives a
        // negative number.
        const auto hashCode = static_cast<int>(reinterpret_cast<std::uintptr_t>(this) & INT32_MAX);
        InitTimer(Format("{0}-{1}", "SystemTimer", hashCode), DefaultInterval);
    } else {
        InitTimer(name, DefaultInterval);
    }
}

void SystemTimer::SetInterval(std::int64_t interval) {
    if (interval <= 0) {
        throw ArgumentException(Format("{0} is not a valid timer interval.", interval));
    }
    PooledTimer::SetInterval(interval);
    // The base setter leaves the pending tick where it was. With 80 ms of a 100 ms wait gone,
    // setting 50 makes the next tick come 50 ms from now.
    RestartWait();
}

std::int64_t SystemTimer::Now() const {
    return UnixTimestamp::NowInMilliseconds();
}

void SystemTimer::Arm(const Period& period) {
    _alarm = AlarmClock::Instance().Set(period.Interval,
                                        [this, ticket = period.Ticket] { Elapse(ticket); });
}

bool SystemTimer::Disarm() {
    // At the end of the process the clock may go first, and its alarms with it.
    AlarmClock* clock = ProcessWide<AlarmClock>::TryGet();
    // A clock that is gone counts as a successful cancel, since no alarm is left to call `Elapse`.
    return !clock || clock->Cancel(_alarm);
}

void SystemTimer::NotifyTick() {
    if (_asyncTick) {
        RaiseTick();
    } else {
        PostTick();
    }
}

void SystemTimer::Dump() {
    Logger::Instance().LogWarning("Name = {0}", GetName());
}

} // namespace Wallkeep::inline Common2
