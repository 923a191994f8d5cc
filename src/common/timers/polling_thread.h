#pragma once

#include <memory>
#include <vector>

#include "base/callback.h"

namespace Wallkeep::inline Common2 {

/// A thread that calls a function about every millisecond, and logs its failures. One thread at a
/// time controls it.
class PollingThread {
public:
    explicit PollingThread(Callback<void()> poll);
    ~PollingThread();

    /// Does nothing when the thread runs or has been stopped.
    void Start();
    /// For good. Waits for the thread, unless it is the caller.
    void Stop();
    /// Replaces a running thread by a fresh one, waiting at most 100 ms for the old one to end.
    void Reload();

private:
    class Worker;

    Callback<void()> _poll;
    /// The newest is the running one. An older one may still be stuck in a call.
    std::vector<std::unique_ptr<Worker>> _workers;
    bool _isTerminated = false;
};

} // namespace Wallkeep::inline Common2
