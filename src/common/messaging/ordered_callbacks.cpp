#include "common/messaging/ordered_callbacks.h"

#include <algorithm>
#include <bit>

#include "base/exception.h"

namespace Wallkeep::inline Common2 {

namespace {

constexpr std::int32_t None = -1;
constexpr std::size_t FewestBuckets = 8;

} // namespace

void OrderedCallbacks::Add(Action action) {
    if (_actions.size() == _buckets.size()) {
        Compact();
    }
    _actions.push_back(action);
    Link(_actions.size() - 1);
    ++_count;
    ++_version;
}

void OrderedCallbacks::RemoveOldest(Action action) {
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

void OrderedCallbacks::Clear() {
    _actions.clear();
    _count = 0;
    ++_version;
    if (!_buckets.empty()) {
        Compact();
    }
}

void OrderedCallbacks::ThrowModified(const char* message) {
    throw InvalidOperationException(message);
}

std::int32_t& OrderedCallbacks::BucketOf(Action action) {
    return _buckets[action.Hash() & (_buckets.size() - 1)];
}

void OrderedCallbacks::Link(std::size_t position) {
    _nextInBucket[position] =
        std::exchange(BucketOf(_actions[position]), static_cast<std::int32_t>(position));
}

void OrderedCallbacks::Compact() {
    std::erase(_actions, Action{});
    _buckets.assign(std::max(FewestBuckets, std::bit_ceil(_actions.size() * 2)), None);
    _nextInBucket.resize(_buckets.size());
    for (std::size_t i = 0; i < _actions.size(); ++i) {
        Link(i);
    }
}

} // namespace Wallkeep::inline Common2
