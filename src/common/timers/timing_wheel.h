#pragma once

#include <cstdint>

#include "base/callback.h"

namespace Wallkeep::inline Common2::TimingWheels {

/// A one-shot task on a wheel. Once it has completed or been destroyed, the wheel reuses it.
class ITimedTask {
public:
    /// Cancels the task. False when it is too late: the callback has been, or is being, called.
    virtual bool Destroy() = 0;

    /// A value for the owner. The wheels never read it.
    std::uint64_t State = 0;

protected:
    ~ITimedTask() = default;
};

using TaskCallback = Callback<void(ITimedTask&)>;

/// A ring of slots, one per tick, with overflow wheels for delays longer than a turn. It has no
/// clock: time passes when the owner says so. Nothing allocates once the wheel is warm.
class ITimingWheel {
public:
    virtual ~ITimingWheel() = default;

    /// The delay counts in whole ticks, rounded down, and at least one.
    virtual ITimedTask& AddTask(std::int64_t delay, TaskCallback onCompleted,
                                std::uint64_t state = 0) = 0;

    /// Completes what falls due. A callback may add and destroy tasks; its failure is reported, and
    /// the next task completes.
    virtual void AdvanceTick() = 0;
};

} // namespace Wallkeep::inline Common2::TimingWheels
