#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "roguelike/fwd.h"
#include "roguelike/monster_spawners/born_points_manager.h"
#include "roguelike/monster_spawners/monster_spawner_manager_base.h"
#include "roguelike/monster_spawners/spawner_timeline_manager.h"

namespace Wallkeep::DuruderuzOdov {

/// Spawners whose timelines queue monsters, which then wait for room on the born-point grid.
class TimelineMonsterSpawnerManager : public MonsterSpawnerManagerBase {
public:
    void Init(ISinglePlayerGameLogic& logic, const Models::IGameLevelConfig* level) override;
    void UnInit() override;

    SpawnerTimelineManager& GetSpawnerTimelineManager() { return _spawnerTimelineManager; }
    const SpawnerTimelineManager& GetSpawnerTimelineManager() const {
        return _spawnerTimelineManager;
    }

protected:
    /// The game clock's, in milliseconds.
    std::int64_t Now() const;

    void UpdateTimelines(std::int64_t now);
    /// Logs an error when no timeline can ever queue a monster, since the run would then wait for
    /// ever. `origin` names the spawner groups that the timelines come from, and `firstUpdate` is
    /// the time of the timelines' first update. `isLackOfLinesSaid`: a group that would have given
    /// lines was said to name nothing where it is written, so having none is not said again.
    void ReportIfNothingSpawns(std::string_view origin, std::int64_t firstUpdate,
                               bool isLackOfLinesSaid = false) const;
    /// Logs an error when lines go on emitting for more than a day after the level's `timeLimit`
    /// in seconds: the final fight waits for every monster, so the run would not end.
    void ReportLinesThatOutlastTheRun(std::string_view origin, int timeLimit) const;
    /// Those that are born get the additional buffs, and then `extraBuffs`.
    void PlaceWaitingMonsters(std::span<const std::string> extraBuffs = {});
    void DropWaitingMonsters();

private:
    SpawnerTimelineManager _spawnerTimelineManager;
    SpawnQueue _preparatoryMonstersQueue;
    MonstersQueue _monstersQueue;
    BornPointsManager _bornPointsManager;
    /// This frame's buffs: a copy, since a birth may change the additional ones.
    std::vector<std::string> _addBuffs;
    ISingleFightController* _fightController = nullptr;
};

} // namespace Wallkeep::DuruderuzOdov
