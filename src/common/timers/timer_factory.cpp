/*
 * Creates timers through one process-wide factory, which must be installed before the first timer
 * is requested. The logic helpers build on one another: create, subscribe, then set the interval
 * and start.
 */
#include "common/timers/timer_factory.h"

#include "base/checks.h"
#include "base/numerics.h"
#include "base/process_state.h"

namespace Wallkeep::inline Common2 {

namespace {

using InstalledFactory = ProcessWide<std::unique_ptr<ITimerFactory>>;

} // namespace

ITimerFactory& TimerFactory::Instance() {
    return Require(InstalledFactory::Get(), "The timer factory");
}

void TimerFactory::SetInstance(std::unique_ptr<ITimerFactory> factory) {
    InstalledFactory::Get() = std::move(factory);
}

OwnedTimer CreateTimer(TimerType type, std::string_view name, bool asyncTick) {
    return TimerFactory::Instance().Create(type, name, asyncTick);
}

OwnedTimer CreateLogicTimer(std::string_view name, TimerHandler onTick) {
    OwnedTimer timer = CreateTimer(TimerType::Logic, name);
    // Subscribing while the timer is still inactive means that no tick can be missed.
    timer->OnTick += onTick;
    return timer;
}

OwnedTimer StartLogicTimer(std::string_view name, std::int64_t interval, TimerHandler onTick) {
    OwnedTimer timer = CreateLogicTimer(name, onTick);
    // Must come before `Start`: a timer started with an interval of 0 or less is active but
    // silent.
    timer->SetInterval(interval);
    timer->Start();
    return timer;
}

std::int64_t IntervalOfPositiveSeconds(float seconds) {
    const std::int64_t interval = SecondsToMilliseconds(seconds);
    // For example, 0.0004 s comes to 0 whole milliseconds and is raised to 1, while 0.5 s stays
    // 500.
    return interval == 0 ? 1 : interval;
}

} // namespace Wallkeep::inline Common2
