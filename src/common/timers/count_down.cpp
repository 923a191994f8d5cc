/*
 * Turns the ticks of a one-second system timer into events. Start and Stop take the presence of
 * the timer as the sign of a running count. From 2, OnChanged follows the values 2, 1 and 0, and
 * then come OnCompleted and OnStop.
 */
#include "common/timers/count_down.h"

#include "common/timers/timer_factory.h"

namespace Wallkeep::inline Common2 {

namespace {

constexpr std::int64_t OneSecond = 1000;

} // namespace

void CountDown::Start() {
    if (_timer) {
        return;
    }
    _seconds = TotalSeconds;
    _timer = CreateTimer(TimerType::System);
    _timer->SetInterval(OneSecond);
    _timer->OnTick += Bind<&CountDown::Tick>(this);
    _timer->Start();
    OnStart(*this);
    OnChanged(*this);
}

void CountDown::Stop() {
    if (!_timer) {
        return;
    }
    _seconds = 0;
    _timer.Reset();
    OnStop(*this);
}

void CountDown::Restart() {
    Stop();
    Start();
}

void CountDown::Tick() {
    if (_seconds <= 0) {
        return;
    }
    --_seconds;
    OnChanged(*this);
    if (_seconds == 0) {
        OnCompleted(*this);
        Stop();
    }
}

} // namespace Wallkeep::inline Common2
