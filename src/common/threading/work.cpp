/*
 * Counts the unfinished items of a batch, plus one for the caller, so that the count cannot reach
 * zero during queueing. EndBatch gives up that one and waits for the rest.
 */
#include "common/threading/work.h"

#include "base/exception.h"

namespace Wallkeep::inline Common2 {

void Work::BeginBatch() {
    if (_threadPool.GetShutdownToken().IsCancellationRequested()) {
        throw ObjectDisposedException("The work's threads have ended.");
    }
    _unfinished = 1;
}

void Work::Queue(std::function<void()> item) {
    ++_unfinished;
    try {
        _threadPool.QueueWorkItem(std::move(item));
    } catch (...) {
        --_unfinished;
        throw;
    }
}

void Work::Signal() {
    if (--_unfinished == 0) {
        // The lock keeps the notification from falling between the waiter's test of the count and
        // its sleep.
        const std::lock_guard lock(_mutex);
        _allFinished.notify_one();
    }
}

void Work::EndBatch() {
    Signal();
    std::unique_lock lock(_mutex);
    _allFinished.wait(lock, [this] { return _unfinished == 0; });
}

} // namespace Wallkeep::inline Common2
