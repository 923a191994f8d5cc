#pragma once

#include <memory>

#include "async_ui/async_loader_context_interface.h"
#include "base/task.h"
#include "platform/engine/object.h"

namespace Wallkeep::AsyncUIManager {

/// The state behind one `Awaitable`. It waits for its turn in a context's queue and resumes the
/// awaiting code from there. Once both the queue and the awaitable have let go, it is reused.
class ConfiguredSource : public ISubAssetAsyncLoader,
                         public std::enable_shared_from_this<ConfiguredSource> {
public:
    /// Finishes now if that needs no turn, and else joins the queue. Only the first call counts.
    void Start();
    bool HasOutcome() const { return _state == State::Succeeded || _state == State::Canceled; }
    /// Destroys the coroutine when no outcome can come any more.
    void OnCompleted(Continuation waiter);
    /// Throws `OperationCanceledException` after a cancellation.
    Engine::Object* GetResult() const;
    /// The awaitable lets go. A load that has started runs on, and any other is given up.
    void Detach();

    bool MoveNext() final;
    void Cancel() final;
    void Abandon() final;

protected:
    void Reset(IAsyncLoaderContext& context);

    virtual bool CanSkipQueue(const IAsyncLoaderContext& context) const = 0;
    /// Joins right behind the head, not at the tail: by default when resumed code awaits it.
    virtual bool FollowsHead() const;
    virtual bool IsReady() const = 0;
    /// Ends the load and hands its result, or null, over.
    virtual Engine::Object* TakeResult(IAsyncLoaderContext& context) = 0;
    /// Ends the load and gives its result back.
    virtual void GiveUp() = 0;
    /// Joins the free list of its class.
    virtual void Return() = 0;

private:
    enum class State { Created, Queued, Succeeded, Canceled, Abandoned };

    void Succeed(IAsyncLoaderContext& context);
    void LeaveQueue();

    State _state = State::Created;
    std::weak_ptr<IAsyncLoaderContext> _context;
    Engine::Ref<Engine::Object> _result;
    Continuation _waiter;
    bool _isInQueue = false;
    bool _hasAwaitable = false;
};

} // namespace Wallkeep::AsyncUIManager
