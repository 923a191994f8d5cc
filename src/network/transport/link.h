#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>

#include "base/function_ref.h"
#include "common/timers/timer_factory.h"
#include "network/transport/lifeline.h"

namespace Wallkeep::Network {

enum class LinkState { Opening, Open, Closed };

/// The life of one connection or attempt at one, on either side of any transport. It is never
/// reused, so a late answer or tick cannot touch the next one.
///
/// A link does its work on one thread, and any thread may close it. Closing never waits for a
/// handler and no handler runs under a lock, yet the events never overlap and none follows the
/// last.
class Link : public std::enable_shared_from_this<Link> {
public:
    using Step = std::function<void()>;

    virtual ~Link() = default;

    LinkState GetState() const { return _state; }
    bool IsOpen() const { return _state == LinkState::Open; }
    bool IsClosed() const { return _state == LinkState::Closed; }

protected:
    struct TimerSettings {
        TimerType Type;
        std::string_view Name;
        int Interval;
        bool AsyncTick = true;
    };

    explicit Link(std::shared_ptr<Lifeline> owner) : _owner(std::move(owner)) {}

    /// Queues a step on the link's thread.
    virtual void Execute(Step step) = 0;

    /// Wraps a callback so that it holds the link while it runs, and does nothing once the link is
    /// closed or gone. It may therefore capture `this`.
    template <class F>
    auto WhileLive(F callback) {
        return [weak = weak_from_this(), callback = std::move(callback)](auto&&... args) {
            if (const auto self = weak.lock(); self && !self->IsClosed()) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

    /// Runs a step on the link's thread, unless the link has closed by then.
    void Post(Step step) { Execute(WhileLive(std::move(step))); }

    /// Replaces the link's one timer. `tick` runs on the link's thread.
    void StartTimer(const TimerSettings& settings, Step tick);
    void StopTimer();

    /// False when the link has closed meanwhile.
    bool MarkOpen();
    /// Stops the timer and returns the state before, so exactly one caller sees another than
    /// `Closed`.
    LinkState MarkClosed();

    /// Raises events on the link's thread, unless the link is closed or its owner gone.
    void Raise(FunctionRef<void()> raise);
    /// Raises the events of closing: at once, or after the `Raise` that another thread is in.
    void RaiseLast(Step raise);
    void UseOwner(FunctionRef<void()> use) { _owner->Use(use); }

private:
    const std::shared_ptr<Lifeline> _owner;
    std::atomic<LinkState> _state = LinkState::Opening;
    /// Tells a tick of the present timer from one that a replaced timer left in the queue.
    std::atomic<int> _timerCount = 0;

    std::mutex _lock;
    OwnedTimer _timer;
    std::thread::id _raisingThread;
    Step _raiseAfterwards;
};

} // namespace Wallkeep::Network
