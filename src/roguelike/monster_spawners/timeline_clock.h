#pragma once

#include <cstdint>
#include <optional>

#include "roguelike/monster_spawners/spawner_timeline_data.h"

namespace Wallkeep::DuruderuzOdov {

class ISpawnerTimelineClockCallback {
public:
    virtual ~ISpawnerTimelineClockCallback() = default;

    virtual void NotifyMonsterSpawnerStart() = 0;
    /// Once for each batch.
    virtual void NotifyMonsterSpawning(SpawnQueue& spawnQueue) = 0;
    /// No clock calls it: past its end, a line just falls silent.
    virtual void NotifyMonsterSpawnerStop() = 0;
};

/// Tells when a line's batches are due: at its first update inside the line's window, both ends
/// included, and then at its interval.
class TimelineClock {
public:
    TimelineClock(const SpawnerTimelineData& data, ISpawnerTimelineClockCallback& callback);

    /// The next interval counts from the update that emitted, so the remainder is dropped. Levels
    /// are balanced for that.
    void Update(std::int64_t gameLogicNow, SpawnQueue& spawnQueue);

    /// The earliest time at which `Update` emits, or none once the line can emit no more. Every
    /// update before it does nothing.
    std::optional<std::int64_t> GetNextDueTime() const;
    /// The last time at which the line can emit.
    std::int64_t GetEndTime() const { return _endTime; }
    /// The milliseconds between batches; 0 or less for a line that emits once.
    std::int64_t GetInterval() const { return _interval; }

private:
    // In milliseconds.
    std::int64_t _beginTime;
    std::int64_t _endTime;
    std::int64_t _interval;
    std::int64_t _timeCursor = 0;
    bool _hasStarted = false;
    ISpawnerTimelineClockCallback& _callback;
};

} // namespace Wallkeep::DuruderuzOdov
