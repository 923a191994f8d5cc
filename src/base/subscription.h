#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include "base/callback.h"

namespace Wallkeep {

namespace Detail {

/// A handler list, as far as a token needs to know it.
class HandlerSource {
public:
    virtual void Remove(ErasedCallback handler) = 0;

protected:
    ~HandlerSource() = default;
};

/// A subscribed callable, shared by its event and its token so that either may go first.
struct Closure {
    ErasedCallback Handler;
    std::weak_ptr<HandlerSource> Source;
    std::atomic<bool> IsCancelled = false;
};

template <class F, class... Args>
struct ClosureOf : Closure {
    explicit ClosureOf(F callable) : Callable(std::move(callable)) {
        Handler = Callback<void(Args...)>(Bind<&ClosureOf::Call>(this)).Erase();
    }

    void Call(Args... args) {
        if (!IsCancelled.load(std::memory_order_acquire)) {
            Callable(std::forward<Args>(args)...);
        }
    }

    F Callable;
};

template <class... Args, class F>
std::shared_ptr<Closure> MakeClosure(F callable) {
    return std::make_shared<ClosureOf<F, Args...>>(std::move(callable));
}

} // namespace Detail

/// Keeps a handler subscribed. Destroying, resetting or overwriting the token removes the handler
/// and cancels its call even in a raise that has already begun. It may outlive the event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Detail::Closure> closure);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void Reset();

    explicit operator bool() const { return _closure != nullptr; }

private:
    std::shared_ptr<Detail::Closure> _closure;
};

} // namespace Wallkeep
