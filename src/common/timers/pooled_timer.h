#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/pools/poolable_object.h"
#include "common/timers/optional_mutex.h"
#include "common/timers/timer.h"

namespace Wallkeep::inline Common2 {

/// What every kind of timer shares: the `ITimer` contract, and a life in the object pool. A kind
/// supplies a clock and a way to be called back.
///
/// No handler runs under the timer's lock. A destroyed timer goes back to the pool only once no
/// tick is running or on its way, so a late tick can never reach the next renter.
class PooledTimer : public ITimer, public IPoolableObject {
public:
    const std::string& GetName() const final { return _name; }
    bool IsActive() const final;
    /// Starting with an interval of 0 or less logs an error, and leaves the timer active but
    /// silent.
    void SetActive(bool active) final;
    std::int64_t GetInterval() const final;
    void SetInterval(std::int64_t interval) override;
    std::int64_t GetBeginTime() const final;
    std::int64_t GetEndTime() const final;
    std::int64_t GetElapsedTime() const final;
    std::int64_t GetRemainingTime() const final;
    bool GetImmediately() const final;
    void SetImmediately(bool immediately) final;
    void Destroy() override;

protected:
    /// When the next tick is armed.
    enum class Rearming {
        /// Ticks overlap when a handler takes longer than the interval.
        BeforeTick,
        /// Whenever the timer is still active, even if the handler restarted it with a bad
        /// interval.
        AfterTick,
        AfterTickUnlessStopped,
    };

    /// One wait for a tick.
    struct Period {
        /// To be handed to `Elapse`.
        std::uint64_t Ticket = 0;
        std::int64_t Interval = 0;
        std::int64_t BeginTime = 0;
        std::int64_t EndTime = 0;
    };

    PooledTimer(TimerThreading threading, Rearming rearming);

    /// Begins a life: inactive, without handlers.
    void InitTimer(std::string_view name, std::int64_t interval);

    /// These three run under the timer's lock.
    virtual std::int64_t Now() const = 0;
    /// Arranges for exactly one call of `Elapse`, unless `Disarm` prevents it.
    virtual void Arm(const Period& period) = 0;
    /// False when it is too late, and `Elapse` will be called all the same.
    virtual bool Disarm() = 0;

    /// Delivers one tick, by one of the three ways below or a way of its own.
    virtual void NotifyTick() = 0;
    void RaiseTick();
    void RaiseTickAndLogFailure();
    /// The tick is dropped when the timer is stopped or destroyed before the looper reaches it.
    void PostTick();

    /// The wait has ended. Does nothing but let go of the timer when the ticket is stale.
    void Elapse(std::uint64_t ticket);
    /// Moves the pending tick, if there is one, to a whole interval from now.
    void RestartWait();

    void DoDestroy() override;
    void Dispose() override;

private:
    void Activate();
    void Deactivate();
    void RaisePostedTick(const Handle<PooledTimer>& life);
    void ClearHandlers();
    void Unpin();

    /// These need the lock to be held.
    void RenewPeriod();
    void BeginWait();
    void CancelWait();

    const Rearming _rearming;
    std::string _name;
    mutable OptionalMutex _mutex;
    Period _period;
    /// The waits and ticks that may still touch this life.
    int _pins = 0;
    bool _active = false;
    bool _isArmed = false;
    bool _immediately = false;
    bool _isDestroyed = false;
};

} // namespace Wallkeep::inline Common2
