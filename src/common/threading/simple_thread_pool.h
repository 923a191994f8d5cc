#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "base/blocking_queue.h"
#include "base/cancellation.h"
#include "base/worker_thread.h"

namespace Wallkeep::inline Common2 {

/// The number of processors, at least 1.
int GetProcessorCount();

/// A fixed set of threads that take work from one queue, oldest first. A failure is logged.
/// Destroying the pool shuts it down and joins its threads; one of them may do so.
class SimpleThreadPool {
public:
    /// Debuggers show the first 15 characters of `threadName`.
    explicit SimpleThreadPool(int maxThreads, const std::string& threadName = {});
    ~SimpleThreadPool();

    /// Any thread may call this.
    void QueueWorkItem(std::function<void()> action) { _workQueue->Post(std::move(action)); }

    /// The work that no thread has taken yet.
    std::size_t GetQueuedCount() const { return _workQueue->GetCount(); }

    /// `Shutdown` cancels this token. Work that blocks or loops passes it to what it waits for.
    CancellationToken GetShutdownToken() const { return _source.GetToken(); }

    /// What is queued, now or later, never runs. Waits up to 100 ms for each busy thread.
    void Shutdown();

private:
    using WorkQueue = BlockingQueue<std::function<void()>>;

    std::shared_ptr<WorkQueue> _workQueue = std::make_shared<WorkQueue>();
    CancellationTokenSource _source;
    std::deque<WorkerThread> _threads;
};

} // namespace Wallkeep::inline Common2
