#pragma once

#include <cstdint>
#include <vector>

#include "base/callback.h"

namespace Wallkeep::inline Common2 {

/// Callbacks in the order of their registration, built for thousands of them: a hash index finds
/// the oldest registration of a callback, so a removal walks no list. A removal leaves a gap until
/// half the slots are gaps. One thread at a time.
class OrderedCallbacks {
public:
    using Action = Wallkeep::Detail::ErasedCallback;

    int GetCount() const { return _count; }

    /// The action must not be empty. Adding it twice makes it run twice.
    void Add(Action action);
    /// Removes the oldest registration of the action, if there is one.
    void RemoveOldest(Action action);
    void Clear();

    /// Calls `call` with each action in order. A call that changes the list ends the walk once it
    /// has returned, with an `InvalidOperationException` that says `whenModified`.
    template <class Call>
    void ForEach(Call&& call, const char* whenModified) const {
        const std::uint64_t version = _version;
        for (std::size_t i = 0; i < _actions.size(); ++i) {
            if (const Action action = _actions[i]; action.Thunk) {
                call(action);
                if (_version != version) {
                    ThrowModified(whenModified);
                }
            }
        }
    }

private:
    [[noreturn]] static void ThrowModified(const char* message);

    std::int32_t& BucketOf(Action action);
    void Link(std::size_t position);
    void Compact();

    /// In order of registration, with gaps.
    std::vector<Action> _actions;
    /// A hash index of `_actions`, newest first in each chain.
    std::vector<std::int32_t> _buckets;
    std::vector<std::int32_t> _nextInBucket;
    /// Changes with every addition, removal and clearing.
    std::uint64_t _version = 0;
    int _count = 0;
};

} // namespace Wallkeep::inline Common2
