#include "common/messaging/listener.h"

#include <algorithm>
#include <bit>

#include "base/exception.h"

namespace Wallkeep::inline Common2 {

namespace {

constexpr std::int32_t None = -1;
constexpr std::size_t FewestBuckets = 8;

} // namespace

void ListenerBase::Clear() {
    _actions.clear();
    _count = 0;
    ++_version;
    if (!_buckets.empty()) {
        Compact();
    }
}

void ListenerBase::Add(Action action) {
    if (!action.Thunk) {
        return;
    }
    if (_isInvoking) {
        _actionsToAdd.push_back(action);
    } else {
        AddNow(action);
    }
}

void ListenerBase::Remove(Action action) {
    if (!action.Thunk) {
        return;
    }
    if (_isInvoking) {
        _actionsToRemove.push_back(action);
    } else {
        RemoveNow(action);
    }
}

void ListenerBase::ThrowModified() {
    throw InvalidOperationException("The listener was modified while it was being invoked.");
}

void ListenerBase::ApplyWaitingChanges() {
    for (const Action action : _actionsToAdd) {
        AddNow(action);
    }
    _actionsToAdd.clear();
    for (const Action action : _actionsToRemove) {
        RemoveNow(action);
    }
    _actionsToRemove.clear();
}

void ListenerBase::AddNow(Action action) {
    if (_actions.size() == _buckets.size()) {
        Compact();
    }
    _actions.push_back(action);
    Link(_actions.size() - 1);
    ++_count;
    ++_version;
}

void ListenerBase::RemoveNow(Action action) {
    if (_count == 0) {
        return;
    }
    std::int32_t* oldest = nullptr;
    for (auto* link = &BucketOf(action); *link != None; link = &_nextInBucket[*link]) {
        if (_actions[*link] == action) {
            oldest = link;
        }
    }
    if (!oldest) {
        return;
    }
    _actions[*oldest] = {};
    *oldest = _nextInBucket[*oldest];
    --_count;
    ++_version;
    // Compacting only when half the list is gaps keeps a removal constant in amortised time.
    if (static_cast<std::size_t>(_count) * 2 < _actions.size()) {
        Compact();
    }
}

std::int32_t& ListenerBase::BucketOf(Action action) {
    return _buckets[action.Hash() & (_buckets.size() - 1)];
}

void ListenerBase::Link(std::size_t position) {
    _nextInBucket[position] =
        std::exchange(BucketOf(_actions[position]), static_cast<std::int32_t>(position));
}

void ListenerBase::Compact() {
    std::erase(_actions, Action{});
    _buckets.assign(std::max(FewestBuckets, std::bit_ceil(_actions.size() * 2)), None);
    _nextInBucket.resize(_buckets.size());
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        Link(i);
    }
}

} // namespace Wallkeep::inline Common2
