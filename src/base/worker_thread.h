#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "base/date_time.h"

namespace Wallkeep {

/// A thread that is always joined, even when it destroys its own owner inside a callback. A body
/// that may do so must own all that it touches.
class WorkerThread {
public:
    /// `body` must not throw. What it captured dies on the thread, before that counts as ended.
    explicit WorkerThread(std::function<void()> body);
    /// Waits for the body to end; on the thread itself, abandons it.
    ~WorkerThread();

    /// Whether the caller runs on this thread.
    bool IsCurrent() const { return _thread.get_id() == std::this_thread::get_id(); }

    /// Returns whether the body has ended. No time-out, or a negative one, never expires. On the
    /// thread itself it returns at once.
    bool WaitForEnd(std::optional<TimeSpan> timeout);

    /// Lets the body run on without an owner. It is joined by `ResetProcessState` at the latest.
    void Abandon();

private:
    struct Ending;
    class Orphans;

    std::shared_ptr<Ending> _ending;
    std::thread _thread;
};

} // namespace Wallkeep
