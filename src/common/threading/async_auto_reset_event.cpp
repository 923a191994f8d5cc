/*
 * Gives each signal to one waiter, oldest first, and remembers at most one signal while nobody
 * waits.
 */
#include "common/threading/async_auto_reset_event.h"

namespace Wallkeep::inline Common2 {

Task<bool> AsyncAutoResetEvent::WaitAsync(const CancellationToken& token) {
    const std::lock_guard lock(_mutex);
    if (std::exchange(_signaled, false)) {
        return TaskFromResult(true);
    }
    const TaskCompletionSource<bool> source;
    _waits.push_back({source, token.Register([source] { source.TrySetCanceled(); })});
    return source.GetTask();
}

void AsyncAutoResetEvent::Set() {
    while (const auto wait = TakeWaitOrKeepSignal()) {
        // A cancelled wait stays queued until it is refused here, and the signal passes to the
        // next. The lock is free by now, because the resumed waiter may call `WaitAsync` again.
        if (wait->Source.TrySetResult(true)) {
            return;
        }
    }
}

std::optional<AsyncAutoResetEvent::Wait> AsyncAutoResetEvent::TakeWaitOrKeepSignal() {
    const std::lock_guard lock(_mutex);
    if (_waits.empty()) {
        _signaled = true;
        return std::nullopt;
    }
    Wait oldest = std::move(_waits.front());
    _waits.pop_front();
    return oldest;
}

} // namespace Wallkeep::inline Common2
