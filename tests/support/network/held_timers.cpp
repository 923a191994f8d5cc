/*
 * Swaps the process's timer factory for one whose timers fire only from `Tick`, on the thread that
 * calls it. Code under test may create and activate timers on other threads. The factory and its
 * timers share one lock and one condition variable, so `Tick` can sleep until a timer of the
 * wanted name is active.
 */
#include "tests/support/network/held_timers.h"

#include <algorithm>
#include <atomic>

#include "base/format.h"
#include "tests/support/network/inbox.h"

namespace Wallkeep::Network {

class HeldTimers::Timer final : public ITimer {
public:
    Timer(HeldTimers& factory, std::string_view name)
        : ITimer(TimerThreading::AnyThread), _factory(factory), _name(name) {}

    const std::string& GetName() const override { return _name; }
    bool IsActive() const override { return _isActive; }
    std::int64_t GetInterval() const override { return _interval; }
    void SetInterval(std::int64_t interval) override { _interval = interval; }

    void SetActive(bool active) override {
        // Changed under the factory's lock, so that `Tick` cannot miss the notification between
        // testing its condition and going to sleep.
        const std::lock_guard lock(_factory._lock);
        _isActive = active;
        _factory._changed.notify_all();
    }

    void Destroy() override {
        Stop();
        OnTick.Clear();
        LeaveOwner();
    }

    // Time stands still for it.
    std::int64_t GetBeginTime() const override { return 0; }
    std::int64_t GetEndTime() const override { return _interval; }
    std::int64_t GetElapsedTime() const override { return 0; }
    std::int64_t GetRemainingTime() const override { return _interval; }
    bool GetImmediately() const override { return false; }
    void SetImmediately(bool) override { throw NotSupportedException("It never ticks by itself."); }

private:
    HeldTimers& _factory;
    const std::string _name;
    std::atomic<bool> _isActive = false;
    std::atomic<std::int64_t> _interval = 0;
};

HeldTimers& HeldTimers::Install() {
    auto factory = std::make_unique<HeldTimers>();
    HeldTimers& installed = *factory;
    TimerFactory::SetInstance(std::move(factory));
    return installed;
}

OwnedTimer HeldTimers::Create(TimerType, std::string_view name, bool) {
    const std::lock_guard lock(_lock);
    // The list only grows and shares ownership, so a destroyed timer can still be examined by a
    // later `Tick`.
    return OwnedTimer(*_timers.emplace_back(std::make_shared<Timer>(*this, name)));
}

std::int64_t HeldTimers::Tick(std::string_view name) {
    std::shared_ptr<Timer> newest;
    const auto find = [&] {
        // Runs to the end instead of stopping at a match: of two active timers with one name, the
        // one created later wins.
        for (const auto& timer : _timers) {
            if (timer->IsActive() && timer->GetName() == name) {
                newest = timer;
            }
        }
        return newest != nullptr;
    };
    if (std::unique_lock lock(_lock); !_changed.wait_for(lock, Patience, find)) {
        throw TimeoutException(Format("No timer named {0} is running.", name));
    }
    // The lock ended with the `if` above, so handlers may create, start or stop timers here. The
    // interval is read afterwards and includes any change they make.
    newest->OnTick(*newest);
    return newest->GetInterval();
}

} // namespace Wallkeep::Network
