#include "base/event.h"

#include <bit>

namespace Wallkeep::Detail {

namespace {

/// Up to this many slots, a scan finds a handler faster than an index would.
constexpr std::size_t LongestScan = 16;

} // namespace

HandlerList* HandlerList::Create() {
    auto list = std::make_shared<HandlerList>();
    list->_self = list;
    return list.get();
}

void HandlerList::Release() {
    _isReleased = true;
    RequestTidying();
}

void HandlerList::Add(ErasedCallback handler) {
    _slots.push_back({.Handler = handler});
    ++_liveCount;
    if (_slots.size() > LongestScan && _slots.size() > _buckets.size()) {
        RebuildIndex();
    } else if (!_buckets.empty()) {
        Link(_slots.size() - 1);
    }
}

void HandlerList::Add(const std::shared_ptr<Closure>& closure) {
    closure->Source = _self;
    Add(closure->Handler);
    _slots.back().Owned = closure;
}

void HandlerList::Remove(ErasedCallback handler) {
    Slot* slot = Unlink(handler);
    if (!slot) {
        return;
    }
    slot->RemovedAt = ++_clock;
    --_liveCount;

    // Outside a raise nothing can call the closure any more; it dies once the list is in order.
    const auto closure = _raiseDepth == 0 ? std::move(slot->Owned) : nullptr;
    // Compacting only when half the slots are dead keeps a removal constant in amortised time.
    if (_liveCount * 2 <= _slots.size() || slot->Owned) {
        RequestTidying();
    }
}

void HandlerList::Clear() {
    ++_clock;
    for (Slot& slot : _slots) {
        if (slot.RemovedAt == Never) {
            slot.RemovedAt = _clock;
        }
    }
    _liveCount = 0;
    RebuildIndex();
    RequestTidying();
}

HandlerList::Slot* HandlerList::Unlink(ErasedCallback handler) {
    if (_buckets.empty()) {
        for (auto slot = _slots.rbegin(); slot != _slots.rend(); ++slot) {
            if (slot->Handler == handler && slot->RemovedAt == Never) {
                return &*slot;
            }
        }
        return nullptr;
    }
    for (auto* link = &BucketOf(handler); *link != NoSlot; link = &_slots[*link].NextInBucket) {
        Slot& slot = _slots[*link];
        if (slot.Handler == handler) {
            *link = slot.NextInBucket;
            return &slot;
        }
    }
    return nullptr;
}

std::int32_t& HandlerList::BucketOf(ErasedCallback handler) {
    return _buckets[handler.Hash() & (_buckets.size() - 1)];
}

void HandlerList::Link(std::size_t slot) {
    _slots[slot].NextInBucket =
        std::exchange(BucketOf(_slots[slot].Handler), static_cast<std::int32_t>(slot));
}

void HandlerList::RebuildIndex() {
    if (_slots.size() <= LongestScan) {
        _buckets.clear();
        return;
    }
    _buckets.assign(std::bit_ceil(_slots.size() * 2), NoSlot);
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].RemovedAt == Never) {
            Link(i);
        }
    }
}

void HandlerList::RequestTidying() {
    _needsTidying = true;
    if (_raiseDepth == 0) {
        Tidy();
    }
}

void HandlerList::Tidy() {
    _needsTidying = false;
    if (_isReleased) {
        const auto last = std::move(_self);
        return;
    }
    // A closure's captures may touch this list as they die, so they go last.
    std::vector<std::shared_ptr<Closure>> dying;
    for (Slot& slot : _slots) {
        if (slot.RemovedAt != Never && slot.Owned) {
            dying.push_back(std::move(slot.Owned));
        }
    }
    std::erase_if(_slots, [](const Slot& slot) { return slot.RemovedAt != Never; });
    RebuildIndex();
}

EventBase::~EventBase() {
    if (_list) {
        _list->Release();
    }
}

void EventBase::Clear() {
    if (_list) {
        _list->Clear();
    }
}

HandlerList& EventBase::GetList() {
    if (!_list) {
        _list = HandlerList::Create();
    }
    return *_list;
}

} // namespace Wallkeep::Detail
