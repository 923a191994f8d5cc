#include "platform/engine/wait.h"

#include "base/task.h"

namespace Wallkeep::Engine {

void Delay::await_suspend(std::coroutine_handle<> waiter) const {
    FrameLoop::Instance().CallAfter(
        _seconds, [next = Continuation(waiter)]() mutable { next.Resume(); }, _owner, _clock);
}

} // namespace Wallkeep::Engine
