/*
 * Stores the tasks for a chain of wheels and links them into intrusive lists. A task goes from the
 * free list to a slot's list and back, and its `_list` pointer records which one holds it;
 * `Cancel` relies on that pointer, under the pool's lock.
 */
#include "common/timers/timed_task.h"

#include <algorithm>

#include "base/exception.h"

namespace Wallkeep::inline Common2::TimingWheels {

bool TimedTask::Destroy() {
    return _pool.Cancel(*this);
}

void TimedTaskList::Append(TimedTask& task) {
    task._list = this;
    task._previous = _last;
    task._next = nullptr;
    (_last ? _last->_next : _first) = &task;
    _last = &task;
}

void TimedTaskList::Unlink(TimedTask& task) {
    (task._previous ? task._previous->_next : _first) = task._next;
    (task._next ? task._next->_previous : _last) = task._previous;
    // Marks the task as being in no list, which makes `Cancel` refuse it. The neighbour pointers
    // stay stale until `Append` sets them again.
    task._list = nullptr;
}

TimedTask* TimedTaskList::TakeFirst() {
    TimedTask* first = _first;
    if (first) {
        Unlink(*first);
    }
    return first;
}

void TimedTaskList::MoveAllTo(TimedTaskList& target) {
    while (TimedTask* task = TakeFirst()) {
        target.Append(*task);
    }
}

TimedTask& TimedTaskPool::Rent(std::int64_t time, TaskCallback onCompleted, std::uint64_t state) {
    TimedTask* free = _frees.TakeFirst();
    // A deque that grows at its end leaves its elements in place, so the list pointers and the
    // references handed out stay valid.
    TimedTask& task = free ? *free : _tasks.emplace_back(*this);
    task.Time = time;
    task.OnCompleted = onCompleted;
    task.State = state;
    return task;
}

void TimedTaskPool::Return(TimedTask& task) {
    _frees.Append(task);
}

bool TimedTaskPool::Cancel(TimedTask& task) {
    const std::lock_guard lock(_mutex);
    // Returning a task that is already free would put it on the free list twice, and two renters
    // could then share it.
    if (!task._list || task._list == &_frees) {
        return false;
    }
    task._list->Unlink(task);
    Return(task);
    return true;
}

void CheckWheelShape(std::int64_t tick, int wheelSize) {
    if (tick <= 0) {
        throw ArgumentOutOfRangeException("A wheel's tick must be positive.");
    }
    if (wheelSize <= 1) {
        throw ArgumentOutOfRangeException("A wheel's wheelSize must be at least 2.");
    }
}

std::int64_t LimitDelay(std::int64_t delay, int wheelSize) {
    // With 100 slots the cap is INT64_MAX / 400, about 2.3e16, so a capped delay times the wheel
    // size stays within a quarter of the range.
    return std::min(delay, INT64_MAX / 4 / wheelSize);
}

} // namespace Wallkeep::inline Common2::TimingWheels
