#pragma once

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

} // namespace Wallkeep
