#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "async_ui/allocate_async_operation.h"
#include "async_ui/async_loader_context_interface.h"
#include "platform/engine/assets.h"
#include "platform/engine/scene_object.h"

namespace Wallkeep::AppClient {
class SceneObjectAllocateAsyncOperation;
}

namespace Wallkeep::AsyncUIManager {

class ConfiguredSource;

/// The part of `Awaitable` that does not depend on its result.
class AwaitableBase {
public:
    /// Done, without a result.
    AwaitableBase() = default;
    explicit AwaitableBase(std::exception_ptr failure) : _failure(std::move(failure)) {}
    explicit AwaitableBase(std::shared_ptr<ConfiguredSource> source) : _source(std::move(source)) {}
    AwaitableBase(AwaitableBase&&) = default;
    ~AwaitableBase();

    bool await_ready() const;
    void await_suspend(std::coroutine_handle<> waiter) const;

protected:
    Engine::Object* GetResult() const;

private:
    std::shared_ptr<ConfiguredSource> _source;
    std::exception_ptr _failure;
};

/// A load in a loader context, for one `Task` to await. It gives a `T*`, null when the load failed;
/// for a component class, that component of the allocated object.
///
/// What is there already comes at once. Otherwise the code goes on inside the context's queue, in
/// its turn. Closing the view throws `OperationCanceledException` at the await, and a task that
/// awaits after the close is destroyed.
template <class T = void>
class [[nodiscard]] Awaitable : public AwaitableBase {
public:
    using AwaitableBase::AwaitableBase;
    explicit Awaitable(AwaitableBase&& load) : AwaitableBase(std::move(load)) {}

    auto await_resume() const {
        [[maybe_unused]] Engine::Object* const result = GetResult();
        if constexpr (std::is_same_v<T, Engine::SceneObject> ||
                      std::is_base_of_v<Engine::Asset, T>) {
            return static_cast<T*>(result);
        } else if constexpr (!std::is_void_v<T>) {
            return result ? static_cast<Engine::SceneObject*>(result)->GetComponent<T>() : nullptr;
        }
    }
};

/// Who gives a load's result back to its pool.
enum class ResultOwner {
    /// The load joins the queue when it is awaited.
    Caller,
    /// The load joins the queue now, and runs to its end even if nobody awaits it.
    Context,
};

// Each takes over the operation.
Awaitable<Engine::Sprite> ToAwaitable(IAllocateAsyncOperation<Engine::Sprite>& operation,
                                      IAsyncLoaderContext& context,
                                      ResultOwner owner = ResultOwner::Caller);
Awaitable<Engine::AudioClip> ToAwaitable(IAllocateAsyncOperation<Engine::AudioClip>& operation,
                                         IAsyncLoaderContext& context);
/// Throws `ArgumentNullException` without an operation.
Awaitable<Engine::SceneObject> ToAwaitable(
    AppClient::SceneObjectAllocateAsyncOperation* asyncOperation, IAsyncLoaderContext& context,
    ResultOwner owner = ResultOwner::Caller);

/// Waits behind the context's earlier loads; code that a queue is resuming goes on at once.
Awaitable<> AwaitTurn(IAsyncLoaderContext& context);

} // namespace Wallkeep::AsyncUIManager
