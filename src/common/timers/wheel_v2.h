#pragma once

#include <cstdint>
#include <memory>

#include "common/timers/timed_task.h"

namespace Wallkeep::inline Common2::TimingWheels::WheelV2 {

/// The wheel of the logic timers, for one thread. A callback's failure goes to standard output.
///
/// The order within one tick decides fights: first the tasks that come down from an overflow wheel
/// with nothing left to wait, outermost wheel first; then the slot's own tasks, oldest first; then
/// the other tasks that have just come down.
class TimingWheel final : public ITimingWheel {
public:
    /// A wheel of 2 to the power of `exponent` (modulo 32) slots.
    TimingWheel(std::int64_t tick, int exponent);
    ~TimingWheel() override;

    ITimedTask& AddTask(std::int64_t delay, TaskCallback onCompleted,
                        std::uint64_t state = 0) override;
    void AdvanceTick() override;

private:
    struct Ring;

    void Advance(Ring& ring, Ring& driver);
    void Cascade(TimedTaskList& slot, Ring& driver);
    void Complete(TimedTask& task);

    TimedTaskPool _pool{false};
    std::unique_ptr<Ring> _base;
};

} // namespace Wallkeep::inline Common2::TimingWheels::WheelV2
