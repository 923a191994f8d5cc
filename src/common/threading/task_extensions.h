#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "base/cancellation.h"
#include "base/task.h"

namespace Wallkeep::inline Common2 {

namespace TaskExtensions {

template <class T>
Task<> PassOutcome(Task<T> task, TaskCompletionSource<T> target) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            target.TrySetResult();
        } else {
            T result = co_await task;
            target.TrySetResult(std::move(result));
        }
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        target.TrySetException(
            std::is_void_v<T> ? failure : std::make_exception_ptr(AggregateException({failure})));
    }
}

template <class T>
Task<T> AwaitWhileRegistered(Task<T> task, [[maybe_unused]] CancellationRegistration registration) {
    co_return co_await task;
}

/// Ends as `task` does, or as cancelled if the token is cancelled first; `task` itself runs on. The
/// failure of a task that has a result arrives inside an `AggregateException`.
template <class T>
Task<T> WithCancellation(Task<T> task, const CancellationToken& token) {
    const TaskCompletionSource<T> first;
    PassOutcome(std::move(task), first).Forget();
    return AwaitWhileRegistered(first.GetTask(),
                                token.Register([first] { first.TrySetCanceled(); }));
}

} // namespace TaskExtensions

} // namespace Wallkeep::inline Common2
