/*
 * Runs queued work on threads that loop until the shared token is cancelled. Cancelling is how the
 * destructor, `Shutdown` and a failed constructor all stop the workers.
 */
#include "common/threading/simple_thread_pool.h"

#include <pthread.h>

#include <algorithm>
#include <thread>

#include "common/core/run_logged.h"

namespace Wallkeep::inline Common2 {

namespace {

constexpr int ShutdownWaitMilliseconds = 100;
// Linux refuses a thread name of more than 15 bytes instead of shortening it.
constexpr std::size_t LongestThreadName = 15;

} // namespace

int GetProcessorCount() {
    // `hardware_concurrency` returns 0 when the number is unknown.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

SimpleThreadPool::SimpleThreadPool(int maxThreads, const std::string& threadName) {
    // A worker may outlive the pool that it destroys, so it shares what it needs.
    const auto work = [queue = _workQueue, token = _source.GetToken(),
                       name = threadName.substr(0, LongestThreadName)] {
        if (!name.empty()) {
            pthread_setname_np(pthread_self(), name.c_str());
        }
        while (const auto action = queue->Take(token)) {
            RunLogged(*action);
        }
    };
    try {
        for (int i = 0; i < maxThreads; ++i) {
            _threads.emplace_back(work);
        }
    } catch (...) {
        // The destructor does not run when a constructor throws, so the workers already started
        // must be stopped here.
        _source.Cancel();
        throw;
    }
}

SimpleThreadPool::~SimpleThreadPool() {
    RunLogged([this] { _source.Cancel(); });
}

void SimpleThreadPool::Shutdown() {
    RunLogged([this] { _source.Cancel(); });
    for (WorkerThread& thread : _threads) {
        // The waits follow one another, so four busy threads can take 400 ms.
        thread.WaitForEnd(TimeSpan::FromMilliseconds(ShutdownWaitMilliseconds));
    }
}

} // namespace Wallkeep::inline Common2
