#include "common/timers/wheel_v2.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/exception.h"

namespace Wallkeep::inline Common2::TimingWheels::WheelV2 {

/// One wheel of the chain. A task in a slot keeps as its time the remainder below one tick.
struct TimingWheel::Ring {
    Ring(std::int64_t tick, int size) : Tick(tick), Size(size), Slots(size) {}

    TimedTaskList& GetCurrentSlot() { return Slots[CurrentIndex]; }

    /// The task's time counts from the start of the current slot.
    void Place(TimedTask& task) {
        const std::int64_t span = Tick * Size;
        if (task.Time < span) {
            Slots[(CurrentIndex + task.Time / Tick) & (Size - 1)].Append(task);
            task.Time %= Tick;
            return;
        }
        if (!Overflow) {
            Overflow = std::make_unique<Ring>(span, Size);
        }
        task.Time += Tick * CurrentIndex;
        Overflow->Place(task);
    }

    const std::int64_t Tick;
    const int Size;
    int CurrentIndex = 0;
    std::vector<TimedTaskList> Slots;
    std::unique_ptr<Ring> Overflow;
};

TimingWheel::TimingWheel(std::int64_t tick, int exponent) {
    const auto wheelSize = static_cast<int>(1u << (exponent & 31));
    CheckWheelShape(tick, wheelSize);
    _base = std::make_unique<Ring>(tick, wheelSize);
}

TimingWheel::~TimingWheel() = default;

ITimedTask& TimingWheel::AddTask(std::int64_t delay, TaskCallback onCompleted,
                                 std::uint64_t state) {
    const std::int64_t time = std::max(LimitDelay(delay, _base->Size), _base->Tick);
    TimedTask& task = _pool.Rent(time, onCompleted, state);
    _base->Place(task);
    return task;
}

void TimingWheel::AdvanceTick() {
    Advance(*_base, *_base);
    while (TimedTask* task = _base->GetCurrentSlot().TakeFirst()) {
        Complete(*task);
    }
}

void TimingWheel::Advance(Ring& ring, Ring& driver) {
    if (++ring.CurrentIndex < ring.Size) {
        return;
    }
    ring.CurrentIndex = 0;
    if (ring.Overflow) {
        Advance(*ring.Overflow, ring);
        // The driver can be two rings down: every ring in between has just wrapped to slot 0.
        Cascade(ring.Overflow->GetCurrentSlot(), driver);
    }
}

void TimingWheel::Cascade(TimedTaskList& slot, Ring& driver) {
    while (TimedTask* task = slot.TakeFirst()) {
        if (task->Time == 0) {
            Complete(*task);
        } else {
            driver.Place(*task);
        }
    }
}

void TimingWheel::Complete(TimedTask& task) {
    try {
        if (task.OnCompleted) {
            task.OnCompleted(task);
        }
    } catch (...) {
        std::puts(ToString(std::current_exception()).c_str());
    }
    _pool.Return(task);
}

} // namespace Wallkeep::inline Common2::TimingWheels::WheelV2
