#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <iterator>
#include <mutex>
#include <type_traits>

#include "base/finally.h"
#include "common/threading/simple_thread_pool.h"

namespace Wallkeep::inline Common2 {

/// A parallel for-each on a pool of its own. One thread at a time may use it.
class Work {
public:
    explicit Work(int threadCount = GetProcessorCount()) : _threadPool(threadCount) {}

    /// Runs `body` for every element on the pool's threads, in no fixed order, and returns when all
    /// have finished, also when the walk over `sequence` throws. A body's failure is logged.
    template <class Sequence, class Body>
    void ForEach(Sequence&& sequence, const Body& body) {
        using Iterator = decltype(std::begin(sequence));
        const auto run = [this, &body](auto& element) {
            const ScopeExit finishing([this] { Signal(); });
            body(element);
        };
        BeginBatch();
        const ScopeExit waiting([this] { EndBatch(); });
        for (auto&& element : sequence) {
            // An element that the sequence makes on the fly must travel with its work item.
            if constexpr (std::forward_iterator<Iterator> &&
                          std::is_lvalue_reference_v<decltype(element)>) {
                Queue([&run, &element] { run(element); });
            } else {
                Queue([&run, element]() mutable { run(element); });
            }
        }
    }

    /// Ends the threads. `ForEach` throws `ObjectDisposedException` from then on.
    void Dispose() { _threadPool.Shutdown(); }

private:
    void BeginBatch();
    void Queue(std::function<void()> item);
    void Signal();
    void EndBatch();

    /// The items in flight, plus one for the caller while it is still queueing.
    std::atomic<int> _unfinished = 0;
    std::mutex _mutex;
    std::condition_variable _allFinished;
    SimpleThreadPool _threadPool;
};

} // namespace Wallkeep::inline Common2
