/*
 * Implements the life of a pooled timer: starting, waiting, ticking, stopping and the return to
 * the pool. BeginWait arms a wait under a new ticket, and Elapse is given that ticket when the
 * wait ends, so a ticket that no longer matches means a cancelled wait. Pins count the waits and
 * calls that still use the object, and a destroyed timer goes back to the pool when the last one
 * is given up. State changes under the mutex, but handlers run outside it, so they may call the
 * timer again.
 */
#include "common/timers/pooled_timer.h"

#include <algorithm>

#include "base/finally.h"
#include "base/numerics.h"
#include "base/type_name.h"
#include "common/core/logger.h"
#include "common/messaging/message_looper.h"
#include "common/pools/object_pool.h"

namespace Wallkeep::inline Common2 {

PooledTimer::PooledTimer(TimerThreading threading, Rearming rearming)
    : ITimer(threading), _rearming(rearming), _mutex(threading == TimerThreading::AnyThread) {}

void PooledTimer::InitTimer(std::string_view name, std::int64_t interval) {
    ClearHandlers();
    const std::lock_guard lock(_mutex);
    _name = name;
    // The ticket carries over, so that numbers from an earlier life are not repeated in this one.
    _period = {.Ticket = _period.Ticket, .Interval = interval};
    _immediately = false;
    _isDestroyed = false;
}

bool PooledTimer::IsActive() const {
    const std::lock_guard lock(_mutex);
    return _active;
}

void PooledTimer::SetActive(bool active) {
    if (active) {
        Activate();
    } else {
        Deactivate();
    }
}

std::int64_t PooledTimer::GetInterval() const {
    const std::lock_guard lock(_mutex);
    return _period.Interval;
}

void PooledTimer::SetInterval(std::int64_t interval) {
    const std::lock_guard lock(_mutex);
    _period.Interval = interval;
}

std::int64_t PooledTimer::GetBeginTime() const {
    const std::lock_guard lock(_mutex);
    return _period.BeginTime;
}

std::int64_t PooledTimer::GetEndTime() const {
    const std::lock_guard lock(_mutex);
    return _period.EndTime;
}

std::int64_t PooledTimer::GetElapsedTime() const {
    const std::lock_guard lock(_mutex);
    // A clock that was set back may read earlier than the start, which counts as 0.
    return _active ? std::max<std::int64_t>(Now() - _period.BeginTime, 0) : 0;
}

std::int64_t PooledTimer::GetRemainingTime() const {
    const std::lock_guard lock(_mutex);
    return _active ? std::max<std::int64_t>(WrappingSubtract(_period.EndTime, Now()), 0) : 0;
}

bool PooledTimer::GetImmediately() const {
    const std::lock_guard lock(_mutex);
    return _immediately;
}

void PooledTimer::SetImmediately(bool immediately) {
    const std::lock_guard lock(_mutex);
    _immediately = immediately;
}

void PooledTimer::Destroy() {
    {
        const std::lock_guard lock(_mutex);
        // A repeated call ends here, such as one from an OnStop handler.
        if (std::exchange(_isDestroyed, true)) {
            return;
        }
        // Keeps the timer out of the pool until OnStop has run and the handlers are cleared.
        ++_pins;
    }
    LeaveOwner();
    TryFinally([&] { Deactivate(); },
               [&] {
                   ClearHandlers();
                   Unpin();
               });
}

void PooledTimer::RaiseTick() {
    // A posted tick may arrive after the timer was stopped, and is then dropped.
    if (IsActive()) {
        OnTick(*this);
    }
}

void PooledTimer::RaiseTickAndLogFailure() {
    try {
        RaiseTick();
    } catch (...) {
        Logger::Instance().LogException(std::current_exception());
    }
}

void PooledTimer::PostTick() {
    const auto tick = [life = Handle<PooledTimer>(this)] {
        if (PooledTimer* timer = life.Get()) {
            timer->RaisePostedTick(life);
        }
    };
    MessageLooper::Instance().Post(tick, _name);
}

void PooledTimer::Elapse(std::uint64_t ticket) {
    std::unique_lock lock(_mutex);
    // This wait was cancelled too late to be withdrawn, so its pin is still held and is given up
    // here.
    if (ticket != _period.Ticket) {
        lock.unlock();
        Unpin();
        return;
    }
    _isArmed = false;
    RenewPeriod();
    if (_rearming == Rearming::BeforeTick) {
        BeginWait();
    }
    lock.unlock();

    TryFinally([&] { NotifyTick(); },
               [&] {
                   lock.lock();
                   // CancelWait moves the ticket on, so a stop during the tick shows even if the
                   // timer is active again. The BeginWait above moves it too, which keeps a
                   // BeforeTick timer from being armed twice.
                   const bool wasStopped = ticket != _period.Ticket;
                   if (_active && !_isArmed && (_rearming == Rearming::AfterTick || !wasStopped)) {
                       BeginWait();
                   }
                   lock.unlock();
                   Unpin();
               });
}

void PooledTimer::RestartWait() {
    const std::lock_guard lock(_mutex);
    if (_isArmed) {
        // The period's begin and end stay as they are. Only the wait is replaced, under a new
        // ticket.
        CancelWait();
        BeginWait();
    }
}

void PooledTimer::DoDestroy() {
    // For a timer that was given to the pool directly.
    Destroy();
}

void PooledTimer::Dispose() {
    LeaveOwner();
    const std::lock_guard lock(_mutex);
    _isDestroyed = true;
    _active = false;
    CancelWait();
}

void PooledTimer::Activate() {
    std::unique_lock lock(_mutex);
    if (_active || _isDestroyed) {
        return;
    }
    _active = true;
    // Without a positive interval the timer counts as active, but arms no wait and raises no
    // OnStart.
    if (_period.Interval <= 0) {
        lock.unlock();
        Logger::Instance().LogError("{0} timer's interval is invalid.",
                                    SimpleNameOf(typeid(*this)));
        return;
    }
    RenewPeriod();
    BeginWait();
    // Holds the object while the handlers below run, even if one of them destroys the timer.
    ++_pins;
    lock.unlock();

    TryFinally(
        [&] {
            OnStart(*this);
            if (GetImmediately()) {
                NotifyTick();
            }
        },
        [&] { Unpin(); });
}

void PooledTimer::Deactivate() {
    {
        const std::lock_guard lock(_mutex);
        if (!std::exchange(_active, false)) {
            return;
        }
        CancelWait();
    }
    OnStop(*this);
}

void PooledTimer::RaisePostedTick(const Handle<PooledTimer>& life) {
    {
        // Asked again under the lock: another thread may have ended the life meanwhile.
        const std::lock_guard lock(_mutex);
        if (!life || _isDestroyed) {
            return;
        }
        ++_pins;
    }
    TryFinally([&] { RaiseTick(); }, [&] { Unpin(); });
}

void PooledTimer::ClearHandlers() {
    OnStart.Clear();
    OnStop.Clear();
    OnTick.Clear();
}

void PooledTimer::Unpin() {
    {
        const std::lock_guard lock(_mutex);
        // A timer that is merely stopped can also reach zero pins, and stays with its owner.
        if (--_pins > 0 || !_isDestroyed) {
            return;
        }
    }
    ObjectPool::Instance().Return(this);
}

void PooledTimer::RenewPeriod() {
    _period.BeginTime = Now();
    // An interval that no run waits out ends at the end of the clock, not before its start.
    _period.EndTime = SaturatingAdd(_period.BeginTime, _period.Interval);
}

void PooledTimer::BeginWait() {
    ++_period.Ticket;
    Arm(_period);
    _isArmed = true;
    // Each armed wait holds one pin, given up by Elapse, or by CancelWait if Disarm succeeds.
    ++_pins;
}

void PooledTimer::CancelWait() {
    ++_period.Ticket;
    // If Disarm fails, Elapse still comes with the old ticket and gives up the pin. Lowering the
    // count directly is enough here, because Destroy holds a pin of its own and returns the timer
    // afterwards.
    if (std::exchange(_isArmed, false) && Disarm()) {
        --_pins;
    }
}

} // namespace Wallkeep::inline Common2
