#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Wallkeep::inline Common2 {

/// Starts several asynchronous actions, whose completions carry `Args`, and says when all are done.
template <class... Args>
struct ConcurrentInvoker {
    using Completion = std::function<void(Args...)>;
    using Action = std::function<void(Completion)>;

    /// Calls each action at once. Every call of a completion counts, whichever action makes it,
    /// unless `onceCompleted` returns false for it. The call that brings the count to the number of
    /// actions goes on to `allCompleted`, so with no actions that never runs. Either callback may
    /// be empty. Completions must not arrive on two threads at the same time.
    static void Invoke(std::function<bool(Args...)> onceCompleted, Completion allCompleted,
                       const std::vector<Action>& actions) {
        const auto progress = std::make_shared<Progress>(
            Progress{std::move(onceCompleted), std::move(allCompleted), std::ssize(actions)});
        for (const Action& action : actions) {
            action([progress](Args... args) {
                // A callback may drop the completion that is calling it.
                const auto keptAlive = progress;
                keptAlive->Complete(args...);
            });
        }
    }

private:
    struct Progress {
        void Complete(Args... args) {
            if ((!OnceCompleted || OnceCompleted(args...)) && --Remaining == 0 && AllCompleted) {
                AllCompleted(args...);
            }
        }

        std::function<bool(Args...)> OnceCompleted;
        Completion AllCompleted;
        std::ptrdiff_t Remaining = 0;
    };
};

} // namespace Wallkeep::inline Common2
