#pragma once

#include <functional>

#include "base/task.h"
#include "common/threading/simple_thread_pool.h"

namespace Wallkeep::inline Common2 {

/// Runs tasks on a fixed set of its own threads, and never on the thread that asks.
class DedicatedThreadTaskScheduler {
public:
    explicit DedicatedThreadTaskScheduler(int threadCount);

    /// The task carries the action's failure. Whoever awaits it goes on on the scheduler's thread.
    Task<> QueueTask(std::function<void()> action);

    /// The tasks that no thread has taken yet.
    std::size_t GetScheduledTaskCount() const { return _pool.GetQueuedCount(); }

    // As for `SimpleThreadPool`.
    CancellationToken GetShutdownToken() const { return _pool.GetShutdownToken(); }
    void Shutdown() { _pool.Shutdown(); }

private:
    SimpleThreadPool _pool;
};

} // namespace Wallkeep::inline Common2
