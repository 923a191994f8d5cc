#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "base/date_time.h"

namespace Wallkeep {

/// A thread whose end can be awaited with a time-out. Destroying it joins it, unless the thread
/// does that itself; its body must then touch nothing that died with it.
class WorkerThread {
public:
    /// `body` must not throw.
    explicit WorkerThread(std::function<void()> body);
    ~WorkerThread();

    /// No time-out, or a negative one, never expires. On the thread itself it returns at once.
    void WaitForEnd(std::optional<TimeSpan> timeout);

private:
    struct Ending;

    std::shared_ptr<Ending> _ending;
    std::thread _thread;
};

} // namespace Wallkeep
