/*
 * Gives the timing wheel the logic frame as its step and the logic clock as its time, and rents
 * the timers from the object pool.
 */
#include "common/timers/logic_timer.h"

#include "common/pools/object_pool.h"
#include "common/timers/logic_time.h"

namespace Wallkeep::inline Common2 {

LogicTimerManager::LogicTimerManager() : TimingWheelTimerManager(false, LogicTime::Interval) {}

OwnedTimer LogicTimerManager::AddTimer(std::string_view name) {
    return OwnedTimer(*ObjectPool::Instance().Rent<LogicTimer>(*this, name));
}

std::int64_t LogicTimerManager::Now() const {
    return LogicTime::Now();
}

} // namespace Wallkeep::inline Common2
