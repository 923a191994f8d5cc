#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/cancellation.h"
#include "base/exception.h"

namespace Wallkeep {

/// Owns a suspended coroutine, and destroys it if it is dropped without having been resumed. Every
/// awaiter wraps its handle in one, which is why a task that can never go on does not leak.
class Continuation {
public:
    Continuation() = default;
    explicit Continuation(std::coroutine_handle<> handle) : _handle(handle) {}
    Continuation(Continuation&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Continuation& operator=(Continuation&& other) noexcept;
    ~Continuation();

    /// Runs the coroutine up to its next wait, and leaves this empty. Does nothing when empty.
    void Resume();

    explicit operator bool() const { return static_cast<bool>(_handle); }

private:
    std::coroutine_handle<> _handle;
};

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

/// What a task that ends with this failure, or with none, counts as.
TaskStatus StatusOf(const std::exception_ptr& failure);

/// Says where the failure of a task goes when nobody has looked at it; a cancellation is not one.
/// Until then it goes to the standard error stream. `report` must not throw.
void SetForgottenFailureHandler(void (*report)(const std::exception_ptr& failure));

template <class T = void>
class Task;

namespace Detail {

/// The part of a task's state that does not depend on its result.
class TaskCore {
public:
    ~TaskCore();

    TaskStatus GetStatus() const { return _status; }
    void ThrowUnlessSucceeded();

    /// True for one caller only, who then stores the outcome and calls `Publish`.
    bool TryClaim() { return !_isClaimed.exchange(true); }
    void StoreFailure(std::exception_ptr failure) { _failure = std::move(failure); }
    void Publish();
    /// The producer is gone. Unless it left an outcome, the waiting coroutines are destroyed.
    void Abandon();

    /// Takes charge of the coroutine, unless the task has finished and it need not wait.
    bool TryAddWaiter(std::coroutine_handle<> waiter);

private:
    std::mutex _mutex;
    std::vector<Continuation> _waiters;
    std::exception_ptr _failure;
    std::atomic<TaskStatus> _status = TaskStatus::Pending;
    std::atomic<bool> _isClaimed = false;
    std::atomic<bool> _isFailureSeen = false;
    bool _isAbandoned = false;
};

struct NoResult {};

template <class T>
struct TaskState : TaskCore {
    using Value = std::conditional_t<std::is_void_v<T>, NoResult, T>;

    std::optional<Value> Result;
};

template <class T>
struct PromiseBase {
    /// The outcome is published here, so that waiters go on after the body's locals have died.
    ~PromiseBase() { HasEnded ? State->Publish() : State->Abandon(); }

    Task<T> get_return_object() { return Task<T>(State); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept {
        HasEnded = true;
        return {};
    }
    void unhandled_exception() { State->StoreFailure(std::current_exception()); }

    std::shared_ptr<TaskState<T>> State = std::make_shared<TaskState<T>>();
    bool HasEnded = false;
};

template <class T>
class Promise : public PromiseBase<T> {
public:
    // Not an aggregate, or the coroutine's arguments would initialise it.
    Promise() {}

    void return_value(T value) { this->State->Result.emplace(std::move(value)); }
};

template <>
class Promise<void> : public PromiseBase<void> {
public:
    Promise() {}

    void return_void() {}
};

} // namespace Detail

/// The outcome of a coroutine or a `TaskCompletionSource`. Copies share it.
///
/// A coroutine starts at once and resumes inline, inside the call that finishes what it awaits. It
/// runs on without its `Task`. Cancellation travels as `OperationCanceledException`. When what it
/// awaits can no longer finish, the coroutine is destroyed and its task stays pending.
///
/// A coroutine takes its parameters by value, and is never a capturing lambda. g++ 12 destroys an
/// aggregate or lambda temporary inside a `co_await` expression twice: name it on the line before.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;

    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    TaskStatus GetStatus() const { return _state->GetStatus(); }
    bool IsCompleted() const { return GetStatus() != TaskStatus::Pending; }

    /// Returns the result or throws the failure. It does not wait: while the task is pending it
    /// throws `InvalidOperationException`. A result that cannot be copied is moved out.
    T GetResult() const {
        _state->ThrowUnlessSucceeded();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *_state->Result;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*_state->Result);
        }
    }

    /// Says that nobody will await the task. Its failure, if it has one, is logged.
    void Forget() const {}

    bool await_ready() const { return IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> waiter) const {
        // This object may live in the waiter's frame, which can be gone before the call returns.
        const auto state = _state;
        return state->TryAddWaiter(waiter);
    }
    T await_resume() const { return GetResult(); }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

/// Finishes a task from a callback, on any thread. Copies share the task; the first outcome wins.
///
/// When the last copy dies without an outcome, the coroutines that await the task are destroyed. So
/// hand the source to the callback, and keep no copy in the coroutine that awaits it.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(_producer->State); }

    bool TrySetResult(typename Detail::TaskState<T>::Value result) const {
        return TryFinish([&](auto& state) { state.Result.emplace(std::move(result)); });
    }

    bool TrySetResult() const requires std::is_void_v<T> {
        return TrySetResult(Detail::NoResult());
    }

    bool TrySetException(std::exception_ptr failure) const {
        return TryFinish([&](auto& state) { state.StoreFailure(std::move(failure)); });
    }

    bool TrySetCanceled() const {
        return TrySetException(std::make_exception_ptr(OperationCanceledException()));
    }

private:
    struct Producer {
        ~Producer() { State->Abandon(); }

        std::shared_ptr<Detail::TaskState<T>> State = std::make_shared<Detail::TaskState<T>>();
    };

    template <class Store>
    bool TryFinish(Store store) const {
        // A resumed coroutine may destroy this source.
        const auto producer = _producer;
        if (!producer->State->TryClaim()) {
            return false;
        }
        store(*producer->State);
        producer->State->Publish();
        return true;
    }

    std::shared_ptr<Producer> _producer = std::make_shared<Producer>();
};

inline Task<> CompletedTask() {
    co_return;
}

template <class T>
Task<T> TaskFromResult(T result) {
    co_return std::move(result);
}

template <class T = void, class Failure>
Task<T> TaskFromException(Failure failure) {
    const TaskCompletionSource<T> source;
    source.TrySetException(std::make_exception_ptr(std::move(failure)));
    return source.GetTask();
}

} // namespace Wallkeep
