/*
 * Plays the spawner configuration that a `RoguelikeLevel` names. `Init` looks it up and prepares
 * the timelines, which advance only once the running flag is set. `UpdateLogic` feeds them the
 * clock, then places waiting monsters with the buffs of the current time window. The multiples
 * come from the level of the fight's map, not from the argument of `Init`.
 */
#include "roguelike/monster_spawners/monster_spawner_manager.h"

#include "base/format.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/defines/content_references.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/definitions/config_consts.h"
#include "fight_core/definitions/content_tables.h"
#include "models/chapters/roguelike_level.h"
#include "models/maps/map.h"
#include "roguelike/game_logic/level_look_ups.h"
#include "roguelike/game_logic/single_player_game_logic.h"

namespace Wallkeep::DuruderuzOdov {

void MonsterSpawnerManager::Init(ISinglePlayerGameLogic& logic,
                                 const Models::IGameLevelConfig* level) {
    // Has to come first: the steps below use the game logic, and `GetGameLogic` throws until it is
    // set.
    TimelineMonsterSpawnerManager::Init(logic, level);
    _running = false;
    // The cast also gives null for a null `level`, so such a call ends here without an error
    // message.
    const auto* timedLevel = dynamic_cast<const Models::RoguelikeLevel*>(level);
    if (!timedLevel) {
        return;
    }
    constexpr std::string_view File = AppCore::ConfigConsts::MonsterSpawner;
    _spawnerConfig =
        FindSpawnerConfig(File, AppCore::ContentTables::MonsterSpawners, timedLevel->SpawnerName);
    if (!_spawnerConfig) {
        // A name that the content check has already reported is not reported a second time.
        if (ContentReferences::Instance().WasReported(timedLevel->SpawnerName,
                                                      AppCore::ContentTables::MonsterSpawnerKind)) {
            return;
        }
        SayContentErrorOnce("{0}.SpawnerName: {1} has no entry '{2}', so nothing spawns.",
                            LevelLookUps::Describe(*timedLevel), File,
                            ShownName{timedLevel->SpawnerName});
        return;
    }
    GetSpawnerTimelineManager().Init(*_spawnerConfig, GetLevelMultiples(), logic,
                                     timedLevel->TimeLimit);
    // The frames update the timelines from the clock's start.
    const std::string origin = Format("the entry '{0}' of {1}", timedLevel->SpawnerName, File);
    ReportIfNothingSpawns(origin, 0);
    ReportLinesThatOutlastTheRun(origin, timedLevel->TimeLimit);
}

void MonsterSpawnerManager::UnInit() {
    _running = false;
    TimelineMonsterSpawnerManager::UnInit();
}

void MonsterSpawnerManager::UpdateLogic() {
    if (_running) {
        UpdateTimelines(Now());
    }
    // Outside the running check, so that monsters already queued can still be placed while the
    // timelines stand still.
    PlaceWaitingMonsters(GetTimeWindowBuffs());
}

void MonsterSpawnerManager::AddSpawner(std::string_view name) {
    // Throws before `Init`, since both the multiples and the last argument need the game logic.
    GetSpawnerTimelineManager().AddSpawner(name, GetLevelMultiples(), GetGameLogic());
}

const Models::ILevelMonsterExtraConfig& MonsterSpawnerManager::GetLevelMultiples() const {
    const auto& map = Require(GetGameLogic().GetFightController().GetMap(), "The fight's map");
    return LevelLookUps::RequireRoguelikeLevel(map);
}

std::span<const std::string> MonsterSpawnerManager::GetTimeWindowBuffs() const {
    if (!_spawnerConfig) {
        return {};
    }
    const std::int64_t second = Now() / 1000;
    // Both ends are inclusive in whole seconds: a start of 10 and a stop of 20 cover 10000 to
    // 20999 milliseconds.
    if (second < _spawnerConfig->StartAddBuffTime || second > _spawnerConfig->StopAddBuffTime) {
        return {};
    }
    return _spawnerConfig->Buffs;
}

} // namespace Wallkeep::DuruderuzOdov
