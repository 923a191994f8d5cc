/*
 * Calls the poll function in a loop on a worker, which joins a thread with its stop flag. Start,
 * Stop and Reload manage a list of workers whose last one is current. Stopping is cooperative: the
 * flag is read between two calls, so a call that hangs delays the end.
 */
#include "common/timers/polling_thread.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "base/worker_thread.h"
#include "common/core/run_logged.h"

namespace Wallkeep::inline Common2 {

namespace {

constexpr std::chrono::milliseconds Pause(1);
constexpr int LongestReloadWaitMilliseconds = 100;

} // namespace

class PollingThread::Worker {
public:
    explicit Worker(Callback<void()> poll) : _thread([this, poll] { Loop(poll); }) {}

    ~Worker() { RequestStop(); }

    void RequestStop() { _mustStop = true; }
    WorkerThread& GetThread() { return _thread; }

private:
    void Loop(Callback<void()> poll) {
        while (!_mustStop) {
            RunLogged(poll);
            std::this_thread::sleep_for(Pause);
        }
    }

    // Declared before the thread, so that the flag exists before the loop first reads it and is
    // destroyed after the thread member.
    std::atomic<bool> _mustStop = false;
    WorkerThread _thread;
};

PollingThread::PollingThread(Callback<void()> poll) : _poll(poll) {}

PollingThread::~PollingThread() = default;

void PollingThread::Start() {
    if (_workers.empty() && !_isTerminated) {
        _workers.push_back(std::make_unique<Worker>(_poll));
    }
}

void PollingThread::Stop() {
    _isTerminated = true;
    if (!_workers.empty()) {
        _workers.back()->RequestStop();
    }
    // A worker whose own poll called Stop is kept, as a thread cannot wait for itself. Its flag
    // ends the loop after the call.
    std::erase_if(_workers, [](const auto& worker) { return !worker->GetThread().IsCurrent(); });
}

void PollingThread::Reload() {
    if (_workers.empty() || _isTerminated) {
        return;
    }
    _workers.back()->RequestStop();
    const TimeSpan longestWait = TimeSpan::FromMilliseconds(LongestReloadWaitMilliseconds);
    // A worker that is still stuck stays in the list, with its flag set, behind the fresh one.
    if (_workers.back()->GetThread().WaitForEnd(longestWait)) {
        _workers.pop_back();
    }
    _workers.push_back(std::make_unique<Worker>(_poll));
}

} // namespace Wallkeep::inline Common2
