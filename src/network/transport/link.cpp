#include "network/transport/link.h"

#include <utility>

#include "base/finally.h"

namespace Wallkeep::Network {

void Link::StartTimer(const TimerSettings& settings, Step tick) {
    const auto tickIfCurrent = [this, number = ++_timerCount, tick = std::move(tick)] {
        if (number == _timerCount) {
            tick();
        }
    };
    OwnedTimer timer = CreateTimer(settings.Type, settings.Name, settings.AsyncTick);
    const auto postTick = WhileLive([this, tickIfCurrent] { Post(tickIfCurrent); });
    timer->OnTick += [postTick](ITimer&) { postTick(); };
    timer->Restart(settings.Interval);

    // Whichever timer is left over is destroyed after the lock is released.
    const std::lock_guard lock(_lock);
    if (!IsClosed()) {
        std::swap(timer, _timer);
    }
}

void Link::StopTimer() {
    ++_timerCount;
    OwnedTimer timer;
    const std::lock_guard lock(_lock);
    std::swap(timer, _timer);
}

bool Link::MarkOpen() {
    LinkState expected = LinkState::Opening;
    return _state.compare_exchange_strong(expected, LinkState::Open);
}

LinkState Link::MarkClosed() {
    OwnedTimer timer;
    const std::lock_guard lock(_lock);
    std::swap(timer, _timer);
    return _state.exchange(LinkState::Closed);
}

void Link::Raise(FunctionRef<void()> raise) {
    std::thread::id outer;
    {
        const std::lock_guard lock(_lock);
        if (IsClosed()) {
            return;
        }
        outer = std::exchange(_raisingThread, std::this_thread::get_id());
    }
    const auto finish = [&] {
        std::unique_lock lock(_lock);
        _raisingThread = outer;
        if (outer == std::thread::id() && _raiseAfterwards) {
            const Step last = std::exchange(_raiseAfterwards, nullptr);
            lock.unlock();
            UseOwner(last);
        }
    };
    TryFinally([&] { UseOwner(raise); }, finish);
}

void Link::RaiseLast(Step raise) {
    {
        const std::lock_guard lock(_lock);
        if (_raisingThread != std::thread::id() && _raisingThread != std::this_thread::get_id()) {
            _raiseAfterwards = std::move(raise);
            return;
        }
    }
    UseOwner(raise);
}

} // namespace Wallkeep::Network
