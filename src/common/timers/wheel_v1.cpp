#include "common/timers/wheel_v1.h"

#include <algorithm>
#include <vector>

#include "base/finally.h"
#include "common/core/logger.h"

namespace Wallkeep::inline Common2::TimingWheels::WheelV1 {

/// One wheel of the chain. Its times, and its tasks', count from the start of its current turn.
struct TimingWheel::Ring {
    Ring(std::int64_t tick, int size) : Tick(tick), Size(size), Span(tick * size), Slots(size) {}

    void Place(TimedTask& task) {
        task.Time += CurrentTime;
        if (task.Time < Span) {
            Slots[task.Time / Tick].Append(task);
            return;
        }
        if (!Overflow) {
            Overflow = std::make_unique<Ring>(Span, Size);
        }
        Overflow->Place(task);
    }

    const std::int64_t Tick;
    const int Size;
    const std::int64_t Span;
    std::int64_t CurrentTime = 0;
    std::vector<TimedTaskList> Slots;
    std::unique_ptr<Ring> Overflow;
};

TimingWheel::TimingWheel(std::int64_t tick, int wheelSize, bool isShared) : _pool(isShared) {
    CheckWheelShape(tick, wheelSize);
    _base = std::make_unique<Ring>(tick, wheelSize);
}

TimingWheel::~TimingWheel() = default;

ITimedTask& TimingWheel::AddTask(std::int64_t delay, TaskCallback onCompleted,
                                 std::uint64_t state) {
    const std::lock_guard lock(_pool.GetMutex());
    TimedTask& task = _pool.Rent(LimitDelay(delay, _base->Size), onCompleted, state);
    Schedule(task);
    return task;
}

void TimingWheel::AdvanceTick() {
    const std::lock_guard lock(_pool.GetMutex());
    Advance(*_base);
}

void TimingWheel::Schedule(TimedTask& task) {
    task.Time = std::max(task.Time, _base->Tick);
    _base->Place(task);
}

void TimingWheel::Advance(Ring& ring) {
    ring.CurrentTime = (ring.CurrentTime + ring.Tick) % ring.Span;
    const std::int64_t now = ring.CurrentTime;
    // Taken out at once, because callbacks run without the lock, and a thread that replaced a
    // stuck one may meanwhile move the wheel on and fill this slot for a later turn. Nothing joins
    // the slot in this tick: a cascade or an addition lands at least a tick ahead.
    TimedTaskList due;
    ring.Slots[now / ring.Tick].MoveAllTo(due);
    if (now == 0 && ring.Overflow) {
        Advance(*ring.Overflow);
    }
    while (TimedTask* task = due.TakeFirst()) {
        if (&ring != _base.get() && task->Time > now) {
            task->Time -= now;
            Schedule(*task);
        } else {
            Complete(*task);
        }
    }
}

void TimingWheel::Complete(TimedTask& task) {
    _pool.GetMutex().unlock();
    const ScopeExit retire([&] {
        _pool.GetMutex().lock();
        _pool.Return(task);
    });
    try {
        if (task.OnCompleted) {
            task.OnCompleted(task);
        }
    } catch (...) {
        Logger::Instance().LogException(std::current_exception());
    }
}

} // namespace Wallkeep::inline Common2::TimingWheels::WheelV1
