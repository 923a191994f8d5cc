#include "common/timers/priority_queue_timer.h"

#include <algorithm>

#include "base/finally.h"

namespace Wallkeep::inline Common2 {

void PriorityQueueTimer::DoInit(PriorityQueueTimerManager& manager, std::string_view name) {
    _manager = &manager;
    InitTimer(name, 0);
}

std::int64_t PriorityQueueTimer::Now() const {
    return _manager->Now();
}

void PriorityQueueTimer::Arm(const Period& period) {
    // An interval set to 0 on a running timer would otherwise keep one update busy for ever.
    const std::int64_t due = std::max(period.EndTime, period.BeginTime + 1);
    const std::lock_guard lock(_manager->_mutex);
    _manager->_activedTimers.Enqueue({this, period.Ticket}, due);
}

bool PriorityQueueTimer::Disarm() {
    const std::lock_guard lock(_manager->_mutex);
    return _manager->_activedTimers.Remove(this);
}

PriorityQueueTimerManager::~PriorityQueueTimerManager() {
    // The timers' owners may outlive the manager, but must not hear from it any more.
    for (const auto& entry : _activedTimers) {
        entry.Item.Timer->OnStop.Clear();
    }
    DestroyQueuedTimers();
}

void PriorityQueueTimerManager::Update() {
    while (const auto wait = TakeFirstDueBy(Now())) {
        wait->Timer->Elapse(wait->Ticket);
    }
}

std::optional<PriorityQueueTimerManager::Wait> PriorityQueueTimerManager::TakeFirstDueBy(
    std::int64_t time) {
    const std::lock_guard lock(_mutex);
    if (_activedTimers.IsEmpty() || time < _activedTimers.GetFirstPriority()) {
        return std::nullopt;
    }
    return _activedTimers.Dequeue();
}

void PriorityQueueTimerManager::DestroyQueuedTimers() {
    while (const auto wait = TakeFirstDueBy(INT64_MAX)) {
        // The ticket is stale by then, so ending the wait only lets go of the timer.
        TryFinally([&] { wait->Timer->Destroy(); }, [&] { wait->Timer->Elapse(wait->Ticket); });
    }
}

} // namespace Wallkeep::inline Common2
