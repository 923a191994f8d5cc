#pragma once

#include <cstdint>
#include <string>

#include "common/timers/timer_event.h"

namespace Wallkeep::inline Common2 {

class OwnedTimer;

/// A periodic timer. Times are milliseconds of the timer's own clock. A handler may stop, restart
/// or destroy its timer; one that stops it makes it a one-shot.
///
/// System and generic timers may be used from any thread. Stopping or destroying one never waits
/// for a tick that another thread has already entered, so a handler that ticks on the timer's
/// thread must keep its target alive itself. The timer it is given stays valid until it returns.
class ITimer {
public:
    ITimer(const ITimer&) = delete;
    ITimer& operator=(const ITimer&) = delete;
    virtual ~ITimer();

    virtual const std::string& GetName() const = 0;

    virtual bool IsActive() const = 0;
    /// Setting the present value does nothing: to count from now again, use `Restart`.
    virtual void SetActive(bool active) = 0;

    virtual std::int64_t GetInterval() const = 0;
    /// Does not move the pending tick, except on a system timer.
    virtual void SetInterval(std::int64_t interval) = 0;

    virtual std::int64_t GetBeginTime() const = 0;
    virtual std::int64_t GetEndTime() const = 0;
    /// Never negative, and 0 while inactive.
    virtual std::int64_t GetElapsedTime() const = 0;
    /// Never negative, and 0 while inactive.
    virtual std::int64_t GetRemainingTime() const = 0;

    /// Whether starting also ticks at once, right after `OnStart`.
    virtual bool GetImmediately() const = 0;
    virtual void SetImmediately(bool immediately) = 0;

    /// Stops the timer, drops its handlers and gives it back. `OwnedTimer` calls it for you.
    virtual void Destroy() = 0;

    void Start() { SetActive(true); }
    void Stop() { SetActive(false); }
    void Restart();
    void Restart(std::int64_t interval);

    TimerEvent OnStart;
    TimerEvent OnStop;
    TimerEvent OnTick;

protected:
    explicit ITimer(TimerThreading threading);

    /// Empties the `OwnedTimer` that holds this timer, if there is one.
    void LeaveOwner();

private:
    friend class OwnedTimer;

    OwnedTimer* _owner = nullptr;
};

/// Owns a timer. Resetting, overwriting or dropping the holder destroys the timer, which is safe
/// inside the timer's own tick. The holder itself is no more thread-safe than a `unique_ptr`.
class [[nodiscard]] OwnedTimer {
public:
    OwnedTimer() = default;
    explicit OwnedTimer(ITimer& timer);
    OwnedTimer(OwnedTimer&& other) noexcept;
    OwnedTimer& operator=(OwnedTimer&& other);
    /// Raises no `OnStop`, whose subscriber may be half destroyed by now.
    ~OwnedTimer();

    /// Stops, unsubscribes, destroys and forgets the timer; nothing when there is none.
    void Reset();

    /// Whether there is a timer and it is running.
    bool IsActive() const { return _timer && _timer->IsActive(); }

    explicit operator bool() const { return _timer != nullptr; }
    ITimer* Get() const { return _timer; }
    /// Throws `NullReferenceException` when there is no timer.
    ITimer& operator*() const;
    ITimer* operator->() const { return &**this; }

private:
    friend class ITimer;

    void Adopt(ITimer* timer);
    ITimer* Release();

    ITimer* _timer = nullptr;
};

} // namespace Wallkeep::inline Common2
