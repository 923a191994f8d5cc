#include "roguelike/monster_spawners/timeline_monster_spawner_manager.h"

#include "fight_core/controllers/fight_controller.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/game_logic/single_player_game_logic.h"

namespace Wallkeep::DuruderuzOdov {

void TimelineMonsterSpawnerManager::Init(ISinglePlayerGameLogic& logic,
                                         const Models::IGameLevelConfig* level) {
    MonsterSpawnerManagerBase::Init(logic, level);
    _fightController = &logic.GetFightController();
    _bornPointsManager.Init(SpawnArea, _fightController->HitBorder, GetColCount());
}

void TimelineMonsterSpawnerManager::UnInit() {
    _spawnerTimelineManager.Clear();
    _bornPointsManager.Clear();
}

std::int64_t TimelineMonsterSpawnerManager::Now() const {
    return GetGameLogic().GetTimeClock().GetNow();
}

void TimelineMonsterSpawnerManager::UpdateTimelines(std::int64_t now) {
    _spawnerTimelineManager.Update(now, _preparatoryMonstersQueue);
}

void TimelineMonsterSpawnerManager::PlaceWaitingMonsters(std::span<const std::string> extraBuffs) {
    if (!_fightController) {
        return;
    }
    _monstersQueue.MoveFrom(_preparatoryMonstersQueue);
    if (!_monstersQueue.IsEmpty()) {
        _addBuffs = GetAdditionalBuffs();
        _addBuffs.insert(_addBuffs.end(), extraBuffs.begin(), extraBuffs.end());
    }
    _bornPointsManager.Update(_addBuffs, _monstersQueue, *_fightController);
}

void TimelineMonsterSpawnerManager::DropWaitingMonsters() {
    _preparatoryMonstersQueue.clear();
    _monstersQueue.Clear();
}

} // namespace Wallkeep::DuruderuzOdov
