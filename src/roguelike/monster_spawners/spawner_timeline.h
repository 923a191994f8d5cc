#pragma once

#include <cstdint>
#include <memory>

#include "base/event.h"
#include "roguelike/monster_spawners/timeline_clock.h"

namespace Wallkeep::DuruderuzOdov {

/// A timeline as its observers see it.
class ISpawnerTimeline {
public:
    Event<ISpawnerTimeline&> OnMonsterSpawnerStart;
    /// Once for each entry that is queued.
    Event<ISpawnerTimeline&> OnMonsterSpawning;
    Event<ISpawnerTimeline&> OnMonsterSpawnerStop;

    virtual ~ISpawnerTimeline() = default;

    virtual const SpawnerTimelineData& GetData() const = 0;
};

/// Turns one line of a spawner configuration into entries of the spawn queue. It draws no random
/// numbers and makes no actors.
class SpawnerTimeline final : public ISpawnerTimeline, public ISpawnerTimelineClockCallback {
public:
    SpawnerTimeline(const Models::ILevelMonsterExtraConfig& level,
                    const AppCore::MonsterSpawner& config,
                    const GameConfigPropertyManager& properties);

    const SpawnerTimelineData& GetData() const override { return *_data; }

    void Update(std::int64_t gameLogicNow, SpawnQueue& spawnQueue) {
        _timelineClock.Update(gameLogicNow, spawnQueue);
    }

    void NotifyMonsterSpawnerStart() override { OnMonsterSpawnerStart(*this); }
    void NotifyMonsterSpawning(SpawnQueue& spawnQueue) override;
    void NotifyMonsterSpawnerStop() override { OnMonsterSpawnerStop(*this); }

private:
    const std::shared_ptr<const SpawnerTimelineData> _data;
    TimelineClock _timelineClock;
    /// The fraction of a monster that earlier batches have left.
    double _count = 0.0;
};

/// Plays a line ahead of time, and only counts what it would emit.
class SpawnerTimelineSimulator final : private ISpawnerTimelineClockCallback {
public:
    /// Stops at the largest number rather than wrapping.
    std::int64_t TotalWaveCount = 0;

    explicit SpawnerTimelineSimulator(const SpawnerTimelineData& data);
    SpawnerTimelineSimulator(const SpawnerTimelineSimulator&) = delete;

    void Update(std::int64_t gameLogicNow) { _timelineClock.Update(gameLogicNow, _noEntries); }
    /// Counts what updates on the grid of logic frames from 0 up to `limit` (in milliseconds)
    /// would emit, as a run's clock would. The frames that emit are walked one by one as far as
    /// any run is played; the rest of a longer line, which emits on a fixed step, is counted in
    /// closed form, so that no limit or window costs its length.
    void PlayUntil(std::int64_t limit);

    /// Of all the monsters counted so far.
    double GetScore() const;

private:
    void NotifyMonsterSpawnerStart() override {}
    void NotifyMonsterSpawning(SpawnQueue& spawnQueue) override;
    void NotifyMonsterSpawnerStop() override {}
    /// As many batches at once as `NotifyMonsterSpawning` counts one by one.
    void AddBatches(std::int64_t batchCount);

    const SpawnerTimelineData& _data;
    TimelineClock _timelineClock;
    SpawnQueue _noEntries;
    double _count = 0.0;
};

} // namespace Wallkeep::DuruderuzOdov
