#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "base/exception.h"

namespace Wallkeep::Network {

/// How long a test waits for something that should happen at once.
inline constexpr std::chrono::seconds Patience(20);

/// Carries what other threads observe to the test's, in order.
template <class T>
class Inbox {
public:
    void Put(T item) {
        const std::lock_guard lock(_lock);
        _items.push_back(std::move(item));
        _changed.notify_all();
    }

    /// Waits for the next item, and fails the test by throwing when none comes.
    T Take() {
        std::unique_lock lock(_lock);
        if (!_changed.wait_for(lock, Patience, [this] { return !_items.empty(); })) {
            throw TimeoutException("What the test waits for did not happen.");
        }
        T item = std::move(_items.front());
        _items.pop_front();
        return item;
    }

    std::vector<T> Take(std::size_t count) {
        std::vector<T> items;
        while (items.size() < count) {
            items.push_back(Take());
        }
        return items;
    }

    bool IsEmpty() {
        const std::lock_guard lock(_lock);
        return _items.empty();
    }

private:
    std::mutex _lock;
    std::condition_variable _changed;
    std::deque<T> _items;
};

} // namespace Wallkeep::Network
