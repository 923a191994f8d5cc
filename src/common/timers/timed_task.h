#pragma once

#include <cstdint>
#include <deque>

#include "common/timers/optional_mutex.h"
#include "common/timers/timing_wheel.h"

namespace Wallkeep::inline Common2::TimingWheels {

class TimedTaskList;
class TimedTaskPool;

/// The task of every kind of wheel. It is its own list node.
class TimedTask final : public ITimedTask {
public:
    explicit TimedTask(TimedTaskPool& pool) : _pool(pool) {}

    bool Destroy() override;

    /// When the task is due; each kind of wheel counts it from a point of its own.
    std::int64_t Time = 0;
    TaskCallback OnCompleted;

private:
    friend TimedTaskList;
    friend TimedTaskPool;

    TimedTaskPool& _pool;
    TimedTaskList* _list = nullptr;
    TimedTask* _previous = nullptr;
    TimedTask* _next = nullptr;
};

/// First in, first out. It must stay where it is while it holds tasks.
class TimedTaskList {
public:
    void Append(TimedTask& task);
    void Unlink(TimedTask& task);
    /// Null when the list is empty.
    TimedTask* TakeFirst();
    /// Appends every task of this list to `target`, in order.
    void MoveAllTo(TimedTaskList& target);

private:
    TimedTask* _first = nullptr;
    TimedTask* _last = nullptr;
};

/// Owns the tasks of one chain of wheels, and the lock that guards the chain.
class TimedTaskPool {
public:
    explicit TimedTaskPool(bool isShared) : _mutex(isShared) {}

    OptionalMutex& GetMutex() { return _mutex; }

    /// These two need the lock to be held. A returned task must be in no list.
    TimedTask& Rent(std::int64_t time, TaskCallback onCompleted, std::uint64_t state);
    void Return(TimedTask& task);

    /// Returns a task that still waits in a slot; false for any other.
    bool Cancel(TimedTask& task);

private:
    OptionalMutex _mutex;
    std::deque<TimedTask> _tasks;
    TimedTaskList _frees;
};

/// Throws `ArgumentOutOfRangeException` for a shape that no wheel can have.
void CheckWheelShape(std::int64_t tick, int wheelSize);

/// Shortens a delay, still to many thousands of years, so that no overflow wheel's span overflows.
std::int64_t LimitDelay(std::int64_t delay, int wheelSize);

} // namespace Wallkeep::inline Common2::TimingWheels
