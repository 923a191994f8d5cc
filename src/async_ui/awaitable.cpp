/*
 * Turns pool operations into awaitables that resume their coroutine from a loader context's queue.
 * ToAwaitable wraps an operation in a source taken from a free list, and AwaitTurn uses a source
 * that has no operation and only marks a place in the queue. The awaitable starts its source when
 * it is awaited, unless the context owns the result and the source has started at creation. The
 * queue then asks the source whether it is ready, takes the result and resumes the waiter.
 * Destroying the awaitable detaches it from the source, which goes back to its free list after the
 * queue has let go too.
 */
#include "async_ui/awaitable.h"

#include <vector>

#include "app_client/scene_object_allocate_async_operation.h"
#include "async_ui/configured_source.h"
#include "async_ui/execute_context.h"
#include "base/type_name.h"
#include "common/core/logger.h"
#include "common/pools/handle.h"

namespace Wallkeep::AsyncUIManager {

namespace {

using SceneObjectOperation = AppClient::SceneObjectAllocateAsyncOperation;

/// Gives each class of source a free list, so that a warm await allocates nothing.
template <class Source>
class PooledSource : public ConfiguredSource {
protected:
    // FreeList is nested in the template, so each Source class has a list type of its own and the
    // downcast below holds. Reset runs on new and reused sources alike, because a returned one
    // still carries its last state and result.
    static std::shared_ptr<Source> Take(IAsyncLoaderContext& context) {
        auto& free = ProcessWide<FreeList>::Get().Sources;
        if (free.empty()) {
            free.push_back(std::make_shared<Source>());
        }
        auto source = std::static_pointer_cast<Source>(std::move(free.back()));
        free.pop_back();
        source->Reset(context);
        return source;
    }

private:
    struct FreeList {
        std::vector<std::shared_ptr<ConfiguredSource>> Sources;
    };

    // The list's new reference keeps the source alive after the queue and the awaitable drop
    // theirs.
    void Return() final { ProcessWide<FreeList>::Get().Sources.push_back(shared_from_this()); }
};

template <class T>
T* ResultOf(const IAllocateAsyncOperation<T>& operation) {
    return operation.GetResult();
}

Engine::SceneObject* ResultOf(const SceneObjectOperation& operation) {
    return operation.GetSceneObject();
}

template <class T>
void LogFailure(const IAllocateAsyncOperation<T>& operation) {
    Logger::Instance().LogError("load asset fail : loading '{0}' type asset from '{1}'",
                                SimpleNameOf<T>(), operation);
}

void LogFailure(const SceneObjectOperation& operation) {
    Logger::Instance().LogError("load SceneObject fail from : {0}", operation);
}

template <class Operation>
class AllocateAsyncOperationConfiguredSource final
    : public PooledSource<AllocateAsyncOperationConfiguredSource<Operation>> {
public:
    // The operation and owner must be set before Start, which reads both through CanSkipQueue.
    // With a Caller owner the source stays in Created until await_ready starts it.
    static std::shared_ptr<ConfiguredSource> Create(Operation& operation,
                                                    IAsyncLoaderContext& context,
                                                    ResultOwner owner) {
        auto source = AllocateAsyncOperationConfiguredSource::Take(context);
        source->_asyncOperation = &operation;
        source->_owner = owner;
        if (owner == ResultOwner::Context) {
            source->Start();
        }
        return source;
    }

private:
    bool CanSkipQueue(const IAsyncLoaderContext& context) const override {
        // A destroyed context would never give the result back.
        const bool hasOwner = _owner == ResultOwner::Caller || !context.IsDestroyed();
        // A load that is done but has no result takes its turn like a pending one, so its failure
        // is logged when the queue reaches it.
        return hasOwner && IsReady() && ResultOf(*_asyncOperation);
    }

    bool IsReady() const override { return _asyncOperation->IsDone(); }

    // A failed load still counts as succeeded for the source: the awaiting code gets null, not an
    // exception. The requires test drops the AddRef branch for result types that the context has
    // no overload for.
    Engine::Object* TakeResult([[maybe_unused]] IAsyncLoaderContext& context) override {
        auto* result = ResultOf(*_asyncOperation);
        if (!result) {
            LogFailure(*_asyncOperation);
        } else if constexpr (requires { context.AddRef(*result); }) {
            if (_owner == ResultOwner::Context) {
                context.AddRef(*result);
            }
        }
        // False ends the operation but leaves the result with its new owner, whereas GiveUp passes
        // true to hand the result back as well.
        _asyncOperation->Destroy(false);
        return result;
    }

    void GiveUp() override {
        if (Operation* operation = _asyncOperation.Get()) {
            operation->Destroy(true);
        }
    }

    Handle<Operation> _asyncOperation;
    ResultOwner _owner = ResultOwner::Caller;
};

class SaveAsyncLoadViewSubAssetContextConfiguredSource final
    : public PooledSource<SaveAsyncLoadViewSubAssetContextConfiguredSource> {
public:
    static std::shared_ptr<ConfiguredSource> Create(IAsyncLoaderContext& context) {
        auto source = Take(context);
        // Read here and not at the await, so the answer belongs to the code that asked for the
        // turn, even if the awaitable is awaited later from elsewhere.
        source->_inParentTaskContinuation = ExecuteContext::Instance().InParentTaskContinuation();
        return source;
    }

private:
    bool CanSkipQueue(const IAsyncLoaderContext&) const override {
        return _inParentTaskContinuation;
    }
    /// Asked outside a resumption, it waits behind every earlier load, wherever it is awaited.
    bool FollowsHead() const override { return false; }
    // There is nothing to load, so the source finishes as soon as the queue asks it to move.
    bool IsReady() const override { return true; }
    Engine::Object* TakeResult(IAsyncLoaderContext&) override { return nullptr; }
    void GiveUp() override {}

    bool _inParentTaskContinuation = false;
};

template <class T, class Operation>
Awaitable<T> Wrap(Operation& operation, IAsyncLoaderContext& context, ResultOwner owner) {
    return Awaitable<T>(
        AllocateAsyncOperationConfiguredSource<Operation>::Create(operation, context, owner));
}

} // namespace

// A moved-from awaitable has an empty source, so Detach runs once per source however often the
// awaitable is moved.
AwaitableBase::~AwaitableBase() {
    if (_source) {
        _source->Detach();
    }
}

// Without a source there is nothing to wait for, and GetResult returns null or rethrows at once. A
// source that was refused by its queue has no outcome, so the coroutine suspends and OnCompleted
// then destroys it.
bool AwaitableBase::await_ready() const {
    if (_source) {
        _source->Start();
    }
    return !_source || _source->HasOutcome();
}

void AwaitableBase::await_suspend(std::coroutine_handle<> waiter) const {
    // This object lives in the waiter's frame, which can be gone before the call returns.
    const auto source = _source;
    source->OnCompleted(Continuation(waiter));
}

// A stored failure comes first, then the source's result. A default-built awaitable has neither
// and gives null, just like a load that failed.
Engine::Object* AwaitableBase::GetResult() const {
    if (_failure) {
        std::rethrow_exception(_failure);
    }
    return _source ? _source->GetResult() : nullptr;
}

Awaitable<Engine::Sprite> ToAwaitable(IAllocateAsyncOperation<Engine::Sprite>& operation,
                                      IAsyncLoaderContext& context, ResultOwner owner) {
    return Wrap<Engine::Sprite>(operation, context, owner);
}

Awaitable<Engine::AudioClip> ToAwaitable(IAllocateAsyncOperation<Engine::AudioClip>& operation,
                                         IAsyncLoaderContext& context) {
    // Caller ownership means the clip is not added to the context, and the load joins the queue
    // only when awaited.
    return Wrap<Engine::AudioClip>(operation, context, ResultOwner::Caller);
}

Awaitable<Engine::SceneObject> ToAwaitable(SceneObjectOperation* asyncOperation,
                                           IAsyncLoaderContext& context, ResultOwner owner) {
    // Thrown by the call itself, before any awaitable exists.
    if (!asyncOperation) {
        throw ArgumentNullException("asyncOperation");
    }
    return Wrap<Engine::SceneObject>(*asyncOperation, context, owner);
}

Awaitable<> AwaitTurn(IAsyncLoaderContext& context) {
    return Awaitable<>(SaveAsyncLoadViewSubAssetContextConfiguredSource::Create(context));
}

} // namespace Wallkeep::AsyncUIManager
