#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/unique_action.h"
#include "common/core/singleton.h"

namespace Wallkeep {
class CancellationTokenSource;
}

namespace Wallkeep::inline Common2 {

/// The queue by which work reaches the main thread. Any thread posts; one thread drains, and runs
/// the actions in the order they came. An action's failure is logged, and the drain goes on.
class MessageLooper : public Singleton<MessageLooper> {
public:
    /// An empty action is ignored. `name` is for the time-out report. Once the looper is warm, an
    /// action that fits a `UniqueAction` is posted without allocating.
    void Post(UniqueAction action, std::string_view name = {});

    /// `Post(action, arguments..., name)` keeps the arguments by value, and moves them into the
    /// call.
    template <class Action, class First, class Next, class... Rest>
    void Post(Action action, First first, Next&& next, Rest&&... rest) {
        if (IsEmptyCallable(action)) {
            return;
        }
        auto bound = [action = std::move(action), first = std::move(first)](auto... more) mutable {
            action(std::move(first), std::move(more)...);
        };
        Post(std::move(bound), std::forward<Next>(next), std::forward<Rest>(rest)...);
    }

    /// Posts after a delay of real time; -1 means never. Any other negative delay throws
    /// `ArgumentOutOfRangeException`.
    void DelayPost(int millisecondsDelay, UniqueAction action, std::string_view name = {});
    /// Cancelling the result drops the action, unless the delay has already ended.
    std::shared_ptr<CancellationTokenSource> DelayPostWithCancellation(int millisecondsDelay,
                                                                       UniqueAction action,
                                                                       std::string_view name = {});

    /// Runs actions as they come, until `Exit`. Throws `OperationCanceledException` when that finds
    /// it waiting.
    void Run();
    /// Runs actions until the queue is empty, those posted meanwhile included.
    void RunOnce();
    /// Also stops after the action that takes the drain beyond `maxTimeout` seconds.
    void RunOnce(double maxTimeout);
    /// Ends `Run` for good, from any thread. `RunOnce` goes on working.
    void Exit();

    /// The number of actions run, failed ones included.
    std::uint64_t GetFrameIndex() const { return _frameIndex; }

    // The settings and the event belong to the draining thread.
    bool EnabledCheckingTimeout = false;
    /// With the check on, an action that takes this many milliseconds or more is reported.
    std::int64_t RunTimeout = 500;
    /// The most queue entries kept for reuse.
    int MaxPoolSize = 1000;
    /// Gets the report. A handler's failure ends the drain and reaches its caller.
    Event<MessageLooper&, const std::string&> OnRunTimeout;

private:
    struct Invoker {
        std::string Name;
        UniqueAction Action;
    };
    /// Entries move between these by splicing, which allocates nothing.
    using Invokers = std::list<Invoker>;

    bool TryRunNext();
    void Invoke(Invoker& invoker);
    void ReportIfSlow(const std::string& name, std::int64_t milliseconds);
    void Recycle(Invokers& used);

    std::mutex _mutex;
    std::condition_variable _changed;
    Invokers _invokerQueue;
    Invokers _freeInvokers;
    std::atomic<bool> _hasExited = false;
    std::uint64_t _frameIndex = 0;
};

} // namespace Wallkeep::inline Common2
