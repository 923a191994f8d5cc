#pragma once

#include <memory>
#include <type_traits>

#include "base/concurrent_event.h"
#include "base/event.h"

namespace Wallkeep::inline Common2 {

class ITimer;

/// A bound function that takes the timer or, as most do, nothing.
class TimerHandler : public Callback<void(ITimer&)> {
public:
    TimerHandler(Callback callback) : Callback(callback) {}

    template <auto Function, class Target>
    TimerHandler(Binding<Function, Target> binding)
        : Callback(binding.Object, &Call<Function, Target>) {}

private:
    template <auto Function, class Target>
    static void Call(void* target, ITimer& timer) {
        const Binding<Function, Target> binding{static_cast<Target*>(target)};
        if constexpr (std::is_invocable_v<decltype(binding)>) {
            binding();
        } else {
            binding(timer);
        }
    }
};

/// Who may touch a timer: only the thread that drives its clock, or any.
enum class TimerThreading { OneThread, AnyThread };

/// An event of a timer: an `Event`, or a `ConcurrentEvent` for the kinds that cross threads.
class TimerEvent {
public:
    explicit TimerEvent(TimerThreading threading);

    void operator+=(TimerHandler handler);
    void operator-=(TimerHandler handler);

    /// Adds a lambda, with or without the timer as its parameter, until the timer is destroyed.
    template <class F>
    requires(!std::is_convertible_v<F, TimerHandler>) void operator+=(F callable) {
        if constexpr (std::is_invocable_v<F&>) {
            *this += [callable = std::move(callable)](ITimer&) mutable { callable(); };
        } else if (_concurrent) {
            *_concurrent += std::move(callable);
        } else {
            _plain += std::move(callable);
        }
    }

    void Clear();

    void operator()(ITimer& timer) const {
        if (_concurrent) {
            (*_concurrent)(timer);
        } else {
            _plain(timer);
        }
    }

private:
    Event<ITimer&> _plain;
    std::unique_ptr<ConcurrentEvent<ITimer&>> _concurrent;
};

} // namespace Wallkeep::inline Common2
