/*
 * Counts logic time by difference: each count adds the distance from `_startTime` to now and moves
 * `_startTime` up, so no stretch is counted twice. `Init` creates the timer and must come first,
 * `Resume` opens a stretch, and `Pause` counts its unfinished tail.
 */
#include "roguelike/game_logic/game_time_clock.h"

#include "base/numerics.h"
#include "common/timers/logic_time.h"
#include "common/timers/timer_factory.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

constexpr int MsecsPerSecond = 1000;

} // namespace

void GameTimeClock::Init(int seconds) {
    _now = 0;
    _totalMsecs = SecondsToMilliseconds(seconds);
    if (!_tickTimer) {
        _tickTimer = CreateLogicTimer("GameClock", Bind<&GameTimeClock::OnTimerTick>(this));
        _tickTimer->SetInterval(Timer_Inverval);
    }
}

void GameTimeClock::Resume() {
    if (!_tickTimer->IsActive()) {
        // The stretch opens here, so time that passed while the timer stood is left out.
        _startTime = LogicTime::Now();
        _tickTimer->Start();
    }
}

void GameTimeClock::Pause() {
    if (_tickTimer.IsActive() && !TimeIsOver()) {
        _tickTimer->Stop();
        UpdateElapsedMsecs();
    }
}

void GameTimeClock::Reset(int totalSceconds) {
    _elapsedMsecs = 0;
    _totalMsecs = SecondsToMilliseconds(totalSceconds);
}

void GameTimeClock::AdvanceTime(int dt) {
    AddRunningTime(dt);
}

void GameTimeClock::Clear() {
    _tickTimer.Reset();
}

void GameTimeClock::OnTimerTick() {
    const std::int64_t oldSecond = _elapsedMsecs / MsecsPerSecond;
    const std::int64_t delta = UpdateElapsedMsecs();
    // From 990 ms, a tick of 33 gives 1023 and raises 0 to 1. A late tick that reaches 3010 raises
    // one event, with 0 and 3.
    const std::int64_t newSecond = _elapsedMsecs / MsecsPerSecond;

    OnTick(*this, delta);
    if (newSecond != oldSecond) {
        OnSecondTick(*this, oldSecond, newSecond);
    }
    // A handler may have cleared the clock.
    if (_tickTimer && TimeIsOver()) {
        // Stops before the event, as `Resume` acts only on an inactive timer.
        _tickTimer->Stop();
        OnTimeOver(*this);
    }
}

std::int64_t GameTimeClock::UpdateElapsedMsecs() {
    const std::int64_t delta = LogicTime::Now() - _startTime;
    _startTime += delta;
    AddRunningTime(delta);
    return delta;
}

void GameTimeClock::AddRunningTime(std::int64_t msecs) {
    _now += msecs;
    _elapsedMsecs += msecs;
    _allElapsedMsecs += msecs;
}

} // namespace Wallkeep::DuruderuzOdov
