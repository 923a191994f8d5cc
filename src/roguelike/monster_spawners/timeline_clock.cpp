/*
 * Turns the logic time into batch notifications for one spawner line. The first update inside the
 * window announces the start and emits one batch, however late it comes; later ones emit a batch
 * for each whole interval since the last emission. `GetNextDueTime` repeats the conditions of
 * `Update`, so the two must change together.
 */
#include "roguelike/monster_spawners/timeline_clock.h"

#include "base/numerics.h"

namespace Wallkeep::DuruderuzOdov {

TimelineClock::TimelineClock(const SpawnerTimelineData& data,
                             ISpawnerTimelineClockCallback& callback)
    : _beginTime(SecondsToMilliseconds(data.Config.StartTime)),
      _endTime(SecondsToMilliseconds(data.Config.StopTime)),
      _interval(RoundToInt(data.Config.Interval * 1000.0f)),
      _callback(callback) {}

void TimelineClock::Update(std::int64_t gameLogicNow, SpawnQueue& spawnQueue) {
    if (gameLogicNow < _beginTime || gameLogicNow > _endTime) {
        return;
    }
    std::int64_t batchCount = 0;
    if (!_hasStarted) {
        _hasStarted = true;
        _callback.NotifyMonsterSpawnerStart();
        batchCount = 1;
    } else if (_interval > 0 && gameLogicNow - _timeCursor >= _interval) {
        // With an interval of 1000, a cursor of 5000 and the time at 7300, this gives 2 batches.
        // The cursor then becomes 7300, so the next batch is due at 8300, not 8000.
        batchCount = (gameLogicNow - _timeCursor) / _interval;
    } else {
        return;
    }

    for (; batchCount > 0; --batchCount) {
        _callback.NotifyMonsterSpawning(spawnQueue);
    }
    _timeCursor = gameLogicNow;
}

std::optional<std::int64_t> TimelineClock::GetNextDueTime() const {
    if (_hasStarted && _interval <= 0) {
        return std::nullopt;
    }
    const std::int64_t due = _hasStarted ? _timeCursor + _interval : _beginTime;
    return due <= _endTime ? std::optional(due) : std::nullopt;
}

} // namespace Wallkeep::DuruderuzOdov
