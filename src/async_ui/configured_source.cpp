/*
 * Moves one awaited load through its states and decides when its source can be reused. Start takes
 * it from Created to Succeeded, Queued or Abandoned, and the queue ends a queued one through
 * MoveNext, Cancel or Abandon. Detach and LeaveQueue each clear one flag, and the later of the two
 * returns the source.
 */
#include "async_ui/configured_source.h"

#include <utility>

#include "async_ui/execute_context.h"
#include "base/finally.h"

namespace Wallkeep::AsyncUIManager {

void ConfiguredSource::Reset(IAsyncLoaderContext& context) {
    _state = State::Created;
    _context = context.shared_from_this();
    _result = nullptr;
    _hasAwaitable = true;
}

void ConfiguredSource::Start() {
    if (_state != State::Created) {
        return;
    }
    const auto context = _context.lock();
    if (context && CanSkipQueue(*context)) {
        Succeed(*context);
        return;
    }
    // A missing context or a refusing queue leaves the source abandoned, and the operation is
    // given up at once.
    _isInQueue = context && context->GetSubTaskQueue().AddAction(shared_from_this(), FollowsHead());
    _state = _isInQueue ? State::Queued : State::Abandoned;
    if (!_isInQueue) {
        GiveUp();
    }
}

bool ConfiguredSource::FollowsHead() const {
    return ExecuteContext::Instance().InParentTaskContinuation();
}

// In any other state the continuation dies with this parameter and takes the coroutine with it.
void ConfiguredSource::OnCompleted(Continuation waiter) {
    if (_state == State::Queued) {
        _waiter = std::move(waiter);
    }
}

Engine::Object* ConfiguredSource::GetResult() const {
    if (_state != State::Succeeded) {
        throw OperationCanceledException();
    }
    return _result.Get();
}

void ConfiguredSource::Detach() {
    _hasAwaitable = false;
    if (_state == State::Created) {
        GiveUp();
    }
    if (!_isInQueue) {
        Return();
    }
}

// True asks the queue to keep the source as it is still loading; false means it has finished.
bool ConfiguredSource::MoveNext() {
    if (!IsReady()) {
        return true;
    }
    const auto context = _context.lock();
    Succeed(*context);
    {
        IAsyncLoaderContext*& current = ExecuteContext::Instance().CurrentAsyncLoaderContext;
        const ScopeExit restore(
            [&current, outer = std::exchange(current, context.get())] { current = outer; });
        _waiter.Resume();
    }
    // Must follow Resume: returned earlier, the source could be taken and reset by the very code
    // it is resuming.
    LeaveQueue();
    return false;
}

void ConfiguredSource::Cancel() {
    if (_state == State::Queued) {
        _state = State::Canceled;
        GiveUp();
        _waiter.Resume();
        LeaveQueue();
    }
}

void ConfiguredSource::Abandon() {
    _state = State::Abandoned;
    // Emptied first, since destroying the coroutine can call Detach on this source.
    const Continuation dropped = std::move(_waiter);
}

void ConfiguredSource::Succeed(IAsyncLoaderContext& context) {
    _result = TakeResult(context);
    _state = State::Succeeded;
}

void ConfiguredSource::LeaveQueue() {
    _isInQueue = false;
    if (!_hasAwaitable) {
        Return();
    }
}

} // namespace Wallkeep::AsyncUIManager
