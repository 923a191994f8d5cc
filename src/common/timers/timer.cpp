/*
 * Ties a timer to the one `OwnedTimer` that holds it by a pointer on each side, which `Adopt` sets
 * and `Release` clears together. Whichever side goes first empties the other, so neither is left
 * pointing at a dead object.
 */
#include "common/timers/timer.h"

#include "base/checks.h"

namespace Wallkeep::inline Common2 {

ITimer::ITimer(TimerThreading threading)
    : OnStart(threading), OnStop(threading), OnTick(threading) {}

ITimer::~ITimer() {
    LeaveOwner();
}

void ITimer::Restart() {
    // Activating a running timer does nothing, so it has to stop before `Start` can begin a new
    // wait.
    Stop();
    Start();
}

void ITimer::Restart(std::int64_t interval) {
    Stop();
    SetInterval(interval);
    Start();
}

void ITimer::LeaveOwner() {
    if (_owner) {
        _owner->Release();
    }
}

OwnedTimer::OwnedTimer(ITimer& timer) {
    // A previous holder lets go first, or two holders would each destroy the timer.
    timer.LeaveOwner();
    Adopt(&timer);
}

OwnedTimer::OwnedTimer(OwnedTimer&& other) noexcept {
    Adopt(other.Release());
}

OwnedTimer& OwnedTimer::operator=(OwnedTimer&& other) {
    // Both holders are settled before `Destroy` runs, so a handler it raises already finds the new
    // timer here. Assigning a holder to itself keeps its timer: `previous` is then null.
    ITimer* const next = other.Release();
    ITimer* const previous = Release();
    Adopt(next);
    if (previous) {
        previous->Destroy();
    }
    return *this;
}

OwnedTimer::~OwnedTimer() {
    if (ITimer* timer = Release()) {
        timer->OnStop.Clear();
        timer->Destroy();
    }
}

void OwnedTimer::Reset() {
    if (ITimer* timer = Release()) {
        timer->Destroy();
    }
}

ITimer& OwnedTimer::operator*() const {
    return Require(_timer, "The timer");
}

void OwnedTimer::Adopt(ITimer* timer) {
    _timer = timer;
    if (timer) {
        timer->_owner = this;
    }
}

ITimer* OwnedTimer::Release() {
    if (_timer) {
        _timer->_owner = nullptr;
    }
    return std::exchange(_timer, nullptr);
}

} // namespace Wallkeep::inline Common2
