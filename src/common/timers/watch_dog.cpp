/*
 * Keeps a deadline that every reset moves forward, and compares the current time with it whenever
 * a repeating timer ticks.
 */
#include "common/timers/watch_dog.h"

#include "common/timers/timer_factory.h"

namespace Wallkeep::inline Common2 {

namespace {

constexpr std::int64_t CheckInterval = 1000;

} // namespace

WatchDog::WatchDog() : _timer(CreateTimer(TimerType::System, "WatchDog._timer")) {
    _timer->SetInterval(CheckInterval);
    _timer->OnTick += Bind<&WatchDog::Tick>(this);
}

void WatchDog::Start(int timeout) {
    _timeout = timeout;
    _timer->Start();
    Reset();
}

void WatchDog::Reset() {
    _expiredTime = DateTime::Now() + TimeSpan::FromSeconds(_timeout);
}

bool WatchDog::IsTimeout() const {
    return DateTime::Now() > _expiredTime;
}

void WatchDog::Tick() {
    if (IsTimeout()) {
        // The reset follows the handlers, so the next wait starts when they have finished, not
        // when the deadline passed.
        OnTimeout(*this);
        Reset();
    }
}

} // namespace Wallkeep::inline Common2
