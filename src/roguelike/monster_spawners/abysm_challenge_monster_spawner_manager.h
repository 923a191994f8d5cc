#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/timers/timer.h"
#include "roguelike/monster_spawners/timeline_monster_spawner_manager.h"

namespace Wallkeep::DuruderuzOdov {

/// The challenge run's spawners: each level draws its own lines, whose time counts from its `Run`.
class AbysmChallengeMonsterSpawnerManager final : public TimelineMonsterSpawnerManager {
public:
    void Init(ISinglePlayerGameLogic& logic, const Models::IGameLevelConfig* level) override;
    void UnInit() override;

    void Run() override;
    void UpdateLogic() override { PlaceWaitingMonsters(); }
    /// Ends a level: drops its timelines, its gain buffs and whoever still waits. The other
    /// additional buffs and the grid stay.
    void Clear();

    void AddSpawner(std::string_view name) override;
    /// Draws up to `count` different lines of a configuration of
    /// "AbyssChallengeMonsterSpawner.json". An unknown name adds nothing.
    void AddSpawnerTimeline(std::string_view spawnerName, int count);

    /// An additional buff that lasts until `Clear`.
    void AddMonsterGainBuff(std::string_view buffName, int level);

    // False ends each walk.
    void ForeachAddMonsterGainBuff(
        FunctionRef<bool(std::string_view buffName, int level)> visit) const;
    /// The actor of each line, or of each cell of its formation.
    void ForeachMonsters(FunctionRef<bool(std::string_view actorName)> visit) const;

private:
    const Models::ILevelMonsterExtraConfig& GetLevelMultiples() const;
    void OnTimerTick();

    std::vector<std::pair<std::string, int>> _monsterGainBuffs;
    OwnedTimer _updateTimer;
    std::int64_t _startLogicTime = 0;
    /// Whether a group taken since the last `Clear` names an entry that the content check said is
    /// missing, where the level names it.
    bool _isMissingGroupSaid = false;
};

} // namespace Wallkeep::DuruderuzOdov
