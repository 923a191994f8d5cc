#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/timers/timer.h"

namespace Wallkeep::inline Common2 {

enum class TimerType {
    /// Real time, on pool threads.
    System = 0,
    /// The engine's frame time, on the main thread.
    Engine = 1,
    /// Logic time, in whole logic frames.
    Logic = 2,
    /// The wall clock, in steps of 10 ms on the generic timer thread.
    Generic = 3,
};

/// Where every timer comes from. The application implements and installs it.
class ITimerFactory {
public:
    virtual ~ITimerFactory() = default;

    /// A fresh, inactive timer. With `asyncTick` a system or generic timer ticks on its own thread;
    /// without, its ticks go through the message looper.
    virtual OwnedTimer Create(TimerType type, std::string_view name, bool asyncTick) = 0;
};

namespace TimerFactory {

/// Throws `NullReferenceException` until a factory is installed.
ITimerFactory& Instance();
void SetInstance(std::unique_ptr<ITimerFactory> factory);

} // namespace TimerFactory

/// An inactive timer of the installed factory.
OwnedTimer CreateTimer(TimerType type, std::string_view name = {}, bool asyncTick = false);

/// An inactive logic timer, for a later `Restart(interval)`.
OwnedTimer CreateLogicTimer(std::string_view name, TimerHandler onTick);

/// A running logic timer: `_timer = StartLogicTimer("Fuse", 500, Bind<&Bomb::Explode>(this));`.
OwnedTimer StartLogicTimer(std::string_view name, std::int64_t interval, TimerHandler onTick);

/// The interval in whole milliseconds of a timer for a time above 0 s. A time below 1 ms takes
/// 1 ms, since a timer of 0 ms never ticks; one past the range of milliseconds takes the largest,
/// which no run waits out.
std::int64_t IntervalOfPositiveSeconds(float seconds);

} // namespace Wallkeep::inline Common2
