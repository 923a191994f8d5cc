/*
 * Turns wall-clock time into 10 ms steps of a timing wheel. The polling thread calls Update, which
 * gathers the time since the last pass, and a due timer ticks there or through the message looper.
 */
#include "common/timers/generic_timer.h"

#include "common/pools/object_pool.h"
#include "common/timers/unix_timestamp.h"

namespace Wallkeep::inline Common2 {

namespace {

constexpr std::int64_t Tick = 10;

} // namespace

void GenericTimer::DoInit(TimingWheelTimerManager& manager, std::string_view name, bool asyncTick) {
    _asyncTick = asyncTick;
    TimingWheelTimer::DoInit(manager, name);
}

void GenericTimer::NotifyTick() {
    if (_asyncTick) {
        RaiseTickAndLogFailure();
    } else {
        PostTick();
    }
}

GenericTimerManager::GenericTimerManager()
    : TimingWheelTimerManager(true, Tick), _lastTime(Now()) {}

OwnedTimer GenericTimerManager::AddTimer(std::string_view name, bool asyncTick) {
    return OwnedTimer(*ObjectPool::Instance().Rent<GenericTimer>(*this, name, asyncTick));
}

void GenericTimerManager::Start() {
    _lastTime = Now();
    _time = 0;
    _thread.Start();
}

void GenericTimerManager::Update() {
    const std::int64_t now = Now();
    // The exchange gives each stretch of time to one pass only, even while a replaced thread is
    // still in here.
    _time += now - _lastTime.exchange(now);
    if (_time >= Tick) {
        // The rest is kept: 25 ms gathered give one step now and leave 15 for later passes.
        _time -= Tick;
        Step();
    }
}

std::int64_t GenericTimerManager::Now() const {
    return UnixTimestamp::NowInMilliseconds();
}

} // namespace Wallkeep::inline Common2
