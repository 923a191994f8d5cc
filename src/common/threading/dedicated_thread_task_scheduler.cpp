/*
 * Passes actions to the thread pool and reports how each one ended through a task.
 */
#include "common/threading/dedicated_thread_task_scheduler.h"

namespace Wallkeep::inline Common2 {

DedicatedThreadTaskScheduler::DedicatedThreadTaskScheduler(int threadCount)
    : _pool(threadCount, "Custom TaskScheduler Thread") {}

Task<> DedicatedThreadTaskScheduler::QueueTask(std::function<void()> action) {
    const TaskCompletionSource<> outcome;
    _pool.QueueWorkItem([outcome, action = std::move(action)] {
        try {
            action();
            outcome.TrySetResult();
        } catch (...) {
            // Caught here, the failure reaches whoever awaits the task. Left to the pool, it would
            // only be logged.
            outcome.TrySetException(std::current_exception());
        }
    });
    return outcome.GetTask();
}

} // namespace Wallkeep::inline Common2
