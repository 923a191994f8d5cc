#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "base/cancellation.h"
#include "base/task.h"

namespace Wallkeep::inline Common2 {

/// A signal that lets one waiter through each time it is set. Any thread may use it.
class AsyncAutoResetEvent {
public:
    /// Finishes with true once this wait has taken a signal. A cancelled wait takes none.
    Task<bool> WaitAsync(const CancellationToken& token = {});

    /// Resumes the oldest waiter inside this call, or else keeps one signal for the next.
    void Set();

private:
    struct Wait {
        TaskCompletionSource<bool> Source;
        CancellationRegistration Registration;
    };

    std::optional<Wait> TakeWaitOrKeepSignal();

    std::mutex _mutex;
    std::deque<Wait> _waits;
    bool _signaled = false;
};

} // namespace Wallkeep::inline Common2
