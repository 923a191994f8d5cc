#pragma once

#include <algorithm>
#include <cstdint>

#include "base/event.h"
#include "common/timers/timer.h"

namespace Wallkeep::DuruderuzOdov {

/// Measures how long a run has fought, in milliseconds of logic time, against a time limit. It
/// stops by itself on the first tick that reaches the limit.
class GameTimeClock {
public:
    static constexpr std::int64_t Timer_Inverval = 33;

    /// With the milliseconds since the tick before.
    Event<GameTimeClock&, std::int64_t> OnTick;
    /// With the old and the new whole second of the elapsed time.
    Event<GameTimeClock&, std::int64_t, std::int64_t> OnSecondTick;
    /// A handler may `Reset` and `Resume`.
    Event<GameTimeClock&> OnTimeOver;

    /// The running time since `Init`.
    std::int64_t GetNow() const { return _now; }
    void SetNow(std::int64_t now) { _now = now; }
    std::int64_t GetTotalMsec() const { return _totalMsecs; }
    /// The running time since the last `Reset`.
    std::int64_t GetElapsedMsecs() const { return _elapsedMsecs; }
    /// The running time of the clock's whole life.
    std::int64_t GetAllElapsedMsecs() const { return _allElapsedMsecs; }
    std::int64_t GetRemainingMsec() const {
        return std::max<std::int64_t>(0, _totalMsecs - _elapsedMsecs);
    }
    bool TimeIsOver() const { return _elapsedMsecs >= _totalMsecs; }

    /// Sets the limit. The clock stands until `Resume`.
    void Init(int seconds);
    /// Throws before `Init`.
    void Resume();
    /// Counts the time up to now. Does nothing once the time is over.
    void Pause();
    /// Starts the countdown again with a new limit, and neither starts nor stops the clock.
    void Reset(int totalSceconds);
    /// Adds running time without raising anything.
    void AdvanceTime(int dt);
    void Clear();
    /// Counts the running stretch up to now, and returns its length.
    std::int64_t UpdateElapsedMsecs();

private:
    void OnTimerTick();
    void AddRunningTime(std::int64_t msecs);

    std::int64_t _now = 0;
    std::int64_t _elapsedMsecs = 0;
    std::int64_t _allElapsedMsecs = 0;
    /// The logic time up to which the running stretch has been counted.
    std::int64_t _startTime = 0;
    std::int64_t _totalMsecs = 0;
    OwnedTimer _tickTimer;
};

} // namespace Wallkeep::DuruderuzOdov
