/*
 * Runs posted actions in the frame update and delayed ones from logic timers. `Start` hooks the
 * queue pass and the clearing into the frame manager's events, and `Stop` unhooks both without
 * dropping what is pending. A delayed item sits in the looper's set and, once added, in one
 * owner's set too, and it points back to that owner. Taking it out therefore has to undo both
 * sides.
 */
#include "fight_core/frame/logic_looper.h"

#include "common/pools/object_pool.h"
#include "common/random/logic_unique_id.h"
#include "common/timers/logic_timer.h"
#include "common/timers/timer_factory.h"
#include "fight_core/frame/logic_frame_manager.h"

namespace Wallkeep::AppCore {

void LogicLooper::DelayItem::Cancel() {
    // The looper's set may hold the last reference, so `self` keeps the item alive through
    // `Dispose`.
    const std::shared_ptr<DelayItem> self = shared_from_this();
    LogicLooper::Instance()._delayItems.Remove(self);
    Dispose();
}

// Leaves the looper's own set alone, which lets `LogicLooper::Clear` call this while it walks that
// set.
void LogicLooper::DelayItem::Dispose() {
    const std::shared_ptr<DelayItem> self = shared_from_this();
    _timer.Reset();
    _action = nullptr;
    if (_owner) {
        _owner->Remove(self);
    }
}

void LogicLooper::DelayItem::Tick() {
    const std::shared_ptr<DelayItem> self = shared_from_this();
    // Moved out so that an action which cancels its own item does not destroy the callable that is
    // running.
    UniqueAction action = std::move(_action);
    _timer->Stop();
    TryFinally(
        [&] {
            if (action) {
                action();
            }
        },
        [&] { Cancel(); });
}

LogicLooper::DelayItemOwner::~DelayItemOwner() {
    for (const auto& item : _delayItems) {
        // The items stay pending in the looper, and without this their later `Dispose` would call
        // `Remove` on a dead owner.
        item->_owner = nullptr;
    }
}

void LogicLooper::DelayItemOwner::Add(const std::shared_ptr<DelayItem>& item) {
    if (!item) {
        return;
    }
    if (item->_owner) {
        item->_owner->Remove(item);
    }
    _delayItems.Add(item);
    item->_owner = this;
}

void LogicLooper::DelayItemOwner::Remove(const std::shared_ptr<DelayItem>& item) {
    if (item && item->_owner == this) {
        item->_owner = nullptr;
        _delayItems.Remove(item);
    }
}

void LogicLooper::DelayItemOwner::Clear() {
    // A cancelled item leaves the set.
    while (!_delayItems.IsEmpty()) {
        _delayItems.FirstOrDefault()->Cancel();
    }
}

LogicLooper::LogicLooper() {
    // They must outlive the timers of the items that are pending at exit.
    ObjectPool::Instance();
    LogicTimerManager::Instance();
}

LogicLooper::~LogicLooper() {
    Clear();
}

void LogicLooper::Start() {
    LogicFrameManager& frames = LogicFrameManager::Instance();
    frames.OnStopUpdate.Add(Bind<&LogicLooper::LogicFrameStop>(this));
    frames.OnUpdate.Add(Bind<&LogicLooper::LogicFrameUpdate>(this));
}

void LogicLooper::Stop() {
    LogicFrameManager& frames = LogicFrameManager::Instance();
    frames.OnStopUpdate.Remove(Bind<&LogicLooper::LogicFrameStop>(this));
    frames.OnUpdate.Remove(Bind<&LogicLooper::LogicFrameUpdate>(this));
}

void LogicLooper::Post(UniqueAction action) {
    if (action) {
        _queue.push_back(std::move(action));
    }
}

std::shared_ptr<LogicLooper::DelayItem> LogicLooper::DelayPost(UniqueAction action,
                                                               std::int64_t millisecondsDelay) {
    if (millisecondsDelay < 1) {
        return nullptr;
    }
    auto item = std::make_shared<DelayItem>(LogicUniqueId::NewId(), std::move(action));
    // The callback holds a bare pointer, so the item lives by its place in `_delayItems`; a caller
    // may drop the returned pointer and the action still runs.
    item->_timer =
        StartLogicTimer("LogicLooper.Timer", millisecondsDelay, Bind<&DelayItem::Tick>(item.get()));
    _delayItems.Add(item);
    return item;
}

void LogicLooper::Clear() {
    for (const auto& item : _delayItems) {
        item->Dispose();
    }
    _delayItems.Clear();
    _queue.clear();
    _next = 0;
}

// Walks by index, since an action may post and so reallocate the queue: if the first of two posts
// a third, all three run in this pass. `_next` moves on before the call, so after an action that
// throws, the next pass resumes with the one behind it.
void LogicLooper::LogicFrameUpdate(LogicFrameManager& /*frames*/) {
    while (_next < _queue.size()) {
        // Moved out first, since it may post or clear.
        UniqueAction action = std::move(_queue[_next++]);
        action();
    }
    _queue.clear();
    _next = 0;
}

void LogicLooper::LogicFrameStop(LogicFrameManager& /*frames*/) {
    Clear();
}

} // namespace Wallkeep::AppCore
