#pragma once

#include <cstdint>
#include <memory>

#include "common/timers/timed_task.h"

namespace Wallkeep::inline Common2::TimingWheels::WheelV1 {

/// A wheel of any size, for one thread. A callback's failure is logged.
///
/// The minimum of one tick applies again when a task comes down from an overflow wheel, so one
/// with less than a tick left by then completes a tick later than its delay says.
class TimingWheel : public ITimingWheel {
public:
    TimingWheel(std::int64_t tick, int wheelSize) : TimingWheel(tick, wheelSize, false) {}
    ~TimingWheel() override;

    ITimedTask& AddTask(std::int64_t delay, TaskCallback onCompleted,
                        std::uint64_t state = 0) final;
    void AdvanceTick() final;

protected:
    TimingWheel(std::int64_t tick, int wheelSize, bool isShared);

private:
    struct Ring;

    void Schedule(TimedTask& task);
    void Advance(Ring& ring);
    void Complete(TimedTask& task);

    TimedTaskPool _pool;
    std::unique_ptr<Ring> _base;
};

/// The same wheel for any number of threads. Callbacks run outside its lock, so they may take
/// locks under which other threads add or destroy tasks. While one thread is stuck in a callback,
/// another may advance the wheel; each completes only what was due in its own tick.
class SafeTimingWheel final : public TimingWheel {
public:
    SafeTimingWheel(std::int64_t tick, int wheelSize) : TimingWheel(tick, wheelSize, true) {}
};

} // namespace Wallkeep::inline Common2::TimingWheels::WheelV1
