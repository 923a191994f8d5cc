#include "base/concurrent_event.h"

#include <algorithm>
#include <atomic>
#include <mutex>

#include "base/function_ref.h"

namespace Wallkeep::Detail {

/// Replaces its slots as a whole on every change, so a raise can walk them without the lock.
class ConcurrentEventBase::List final : public HandlerSource {
public:
    Snapshot Get() const {
        const std::lock_guard lock(_mutex);
        return _slots;
    }

    void Edit(FunctionRef<void(std::vector<Slot>&)> edit) {
        // Declared before the lock: the closures that it alone holds must die outside it.
        Snapshot previous;
        const std::lock_guard lock(_mutex);
        auto slots = std::make_shared<std::vector<Slot>>(*_slots);
        edit(*slots);
        _hasSlots.store(!slots->empty(), std::memory_order_release);
        previous = std::exchange(_slots, std::move(slots));
    }

    /// Without the lock, so that a raise with nobody to hear it costs one load.
    bool HasSlots() const { return _hasSlots.load(std::memory_order_acquire); }

    void Remove(ErasedCallback handler) override {
        Edit([&](std::vector<Slot>& slots) {
            const auto latest = std::find_if(slots.rbegin(), slots.rend(), [&](const Slot& slot) {
                return slot.Handler == handler;
            });
            if (latest != slots.rend()) {
                slots.erase(std::next(latest).base());
            }
        });
    }

private:
    mutable std::mutex _mutex;
    Snapshot _slots = std::make_shared<std::vector<Slot>>();
    std::atomic<bool> _hasSlots = false;
};

ConcurrentEventBase::ConcurrentEventBase() : _list(std::make_shared<List>()) {}

ConcurrentEventBase::~ConcurrentEventBase() = default;

bool ConcurrentEventBase::HasHandlers() const {
    return _list->HasSlots();
}

void ConcurrentEventBase::Clear() {
    _list->Edit([](std::vector<Slot>& slots) { slots.clear(); });
}

void ConcurrentEventBase::Add(ErasedCallback handler) {
    _list->Edit([&](std::vector<Slot>& slots) { slots.push_back({handler, nullptr}); });
}

void ConcurrentEventBase::Add(const std::shared_ptr<Closure>& closure) {
    closure->Source = _list;
    _list->Edit([&](std::vector<Slot>& slots) { slots.push_back({closure->Handler, closure}); });
}

void ConcurrentEventBase::Remove(ErasedCallback handler) {
    _list->Remove(handler);
}

ConcurrentEventBase::Snapshot ConcurrentEventBase::GetSnapshot() const {
    return _list->Get();
}

} // namespace Wallkeep::Detail
