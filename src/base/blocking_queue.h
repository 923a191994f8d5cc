#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

#include "base/cancellation.h"

namespace Wallkeep {

/// An unbounded first-in, first-out queue for any number of producing and consuming threads.
template <class T>
class BlockingQueue {
public:
    /// False, and the item is dropped, once the queue has been completed.
    bool Post(T item) {
        const std::lock_guard lock(_mutex);
        if (_isCompleted) {
            return false;
        }
        _items.push_back(std::move(item));
        _changed.notify_one();
        return true;
    }

    /// Accepts nothing more. What the queue holds can still be taken.
    void Complete() {
        const std::lock_guard lock(_mutex);
        _isCompleted = true;
        _changed.notify_all();
    }

    /// Waits for an item. None when the queue is completed and empty, or the token is cancelled.
    std::optional<T> Take(const CancellationToken& token = {}) {
        if (token.IsCancellationRequested()) {
            return std::nullopt;
        }
        if (auto item = TryTake()) {
            return item;
        }
        const CancellationRegistration waking = token.Register([this] {
            const std::lock_guard lock(_mutex);
            _changed.notify_all();
        });
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] {
            return !_items.empty() || _isCompleted || token.IsCancellationRequested();
        });
        return token.IsCancellationRequested() ? std::nullopt : PopFront();
    }

    std::optional<T> TryTake() {
        const std::lock_guard lock(_mutex);
        return PopFront();
    }

    std::size_t GetCount() const {
        const std::lock_guard lock(_mutex);
        return _items.size();
    }

private:
    std::optional<T> PopFront() {
        if (_items.empty()) {
            return std::nullopt;
        }
        std::optional<T> item(std::move(_items.front()));
        _items.pop_front();
        return item;
    }

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<T> _items;
    bool _isCompleted = false;
};

} // namespace Wallkeep
