#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "base/blocking_queue.h"
#include "base/date_time.h"
#include "base/worker_thread.h"

namespace Wallkeep {

/// Hands what any thread posts to one consumer, in order, on a thread of its own.
///
/// A consumer that throws ends the queue: the failure is swallowed, the waiting items are destroyed
/// and later posts are refused. Destroying the queue does `WaitComplete`. The consumer itself may
/// do either, and is then not waited for.
template <class T>
class ConsumerQueue {
public:
    explicit ConsumerQueue(std::function<void(T&)> consumer)
        : _thread([items = _items, consumer = std::move(consumer)] { Drain(*items, consumer); }) {}
    ~ConsumerQueue() { Complete(); }

    /// False, and the item is dropped, once the queue has been completed or has failed.
    bool Post(T item) { return _items->Post(std::move(item)); }

    /// Accepts nothing more. What was posted is still consumed.
    void Complete() { _items->Complete(); }

    /// Completes the queue and waits until the consumer has ended, or the time is up.
    void WaitComplete(std::optional<TimeSpan> timeout = std::nullopt) {
        Complete();
        _thread.WaitForEnd(timeout);
    }

    /// A negative time-out never expires.
    void WaitComplete(int timeoutInMilliseconds) {
        WaitComplete(TimeSpan::FromMilliseconds(timeoutInMilliseconds));
    }

private:
    static void Drain(BlockingQueue<T>& items, const std::function<void(T&)>& consumer) {
        try {
            while (auto item = items.Take()) {
                consumer(*item);
            }
        } catch (...) {
            items.Complete();
            while (items.TryTake()) {
            }
        }
    }

    std::shared_ptr<BlockingQueue<T>> _items = std::make_shared<BlockingQueue<T>>();
    WorkerThread _thread;
};

} // namespace Wallkeep
