#pragma once

#include <exception>
#include <utility>

namespace Wallkeep {

/// Runs `body`, then `afterwards` whether or not `body` threw. Unlike a destructor, `afterwards`
/// may throw too, and its failure then replaces the body's.
template <class Body, class Afterwards>
void TryFinally(Body&& body, Afterwards&& afterwards) {
    try {
        body();
    } catch (...) {
        afterwards();
        throw;
    }
    afterwards();
}

/// Runs an action that cannot throw when the scope ends.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    Action _action;
};

/// Runs steps that must all run, and keeps the first failure among them for the end:
///
///     FirstFailure failure;
///     failure.Run([&] { StopTheFrames(); });
///     failure.Run([&] { CloseTheView(); });
///     failure.Rethrow();
class FirstFailure {
public:
    template <class Step>
    void Run(Step&& step) noexcept {
        try {
            step();
        } catch (...) {
            if (!_failure) {
                _failure = std::current_exception();
            }
        }
    }

    /// Null while every step has returned.
    std::exception_ptr Get() const { return _failure; }
    void Rethrow() const {
        if (_failure) {
            std::rethrow_exception(_failure);
        }
    }

private:
    std::exception_ptr _failure;
};

} // namespace Wallkeep
