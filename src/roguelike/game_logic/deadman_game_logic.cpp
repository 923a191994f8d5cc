/*
 * Sets up a run that goes from the start state into a single fighting state. The level is found
 * through the map, and its config supplies the wall's buffs, the event cards, the spawner's level,
 * the number of draws and the sources of cards and curios. No level is stored here: the methods
 * that need it look it up again.
 */
#include "roguelike/game_logic/deadman_game_logic.h"

#include "base/numerics.h"
#include "models/maps/map.h"
#include "roguelike/curio/curio_source.h"
#include "roguelike/exp_upgrade_controller/granted_exp_upgrade_controllers.h"
#include "roguelike/game_logic/game_logic_state_id.h"
#include "roguelike/game_logic/game_logic_states.h"
#include "roguelike/game_logic/level_look_ups.h"
#include "roguelike/monster_spawners/deadman_monster_spawner_manager.h"
#include "roguelike/settlement/deadman_fight_settlement_manager.h"
#include "roguelike/skill_card_lottery/skill_card_pool_source.h"

namespace Wallkeep::DuruderuzOdov {

DeadmanGameLogic::DeadmanGameLogic()
    : SinglePlayerGameLogicBase(Models::GameType::Deadman,
                                std::make_unique<DeadmanFightSettlementManager>(),
                                std::make_unique<DeadmanMonsterSpawnerManager>(),
                                std::make_unique<DeadmanExpUpgradeController>()) {}

const Models::DeadmanLevel& DeadmanGameLogic::GetLevelConfig() const {
    return LevelLookUps::RequireDeadmanLevel(GetMap());
}

SinglePlayerGameLogicBase::Rules DeadmanGameLogic::ReadRules(int /*winningStreak*/,
                                                             int /*losingStreak*/) {
    const Models::DeadmanLevel& level = GetLevelConfig();
    // Both pointers go to the level itself, which is why it is taken by reference. `TimeLimit` is
    // left at its default, since this run has no limit.
    return {.CityWallBuffs = level.CityWallBuffs, .EventCards = &level, .SpawnerLevel = &level};
}

void DeadmanGameLogic::AddFightingStates() {
    // The first draw comes with the level that the run starts at.
    const int furtherDraws = SaturatingSubtract(GetLevelConfig().DrawSkillCardCount, 1);
    // With a `DrawSkillCardCount` of 5, 4 further draws are passed on.
    AddState<StartGameState>(*this, DeadmanGameLogicStateId::FightingStateId, furtherDraws);
    AddState<FightingState>(*this, DeadmanGameLogicStateId::FightingStateId);
}

// The cards depend on the level as well as on the player, so the source is made from both.
std::unique_ptr<ISkillCardPoolSource> DeadmanGameLogic::CreateCardSource(IPlayer& player) const {
    const Models::DeadmanLevel& level = GetLevelConfig();
    return std::make_unique<DeadmanSkillCardPoolSource>(player, level.SkillCardLottery,
                                                        level.ExcludeSkillCardLottery);
}

std::unique_ptr<ICurioSource> DeadmanGameLogic::CreateCurioSource(IPlayer& player) const {
    return std::make_unique<DeadmanCurioSource>(player, GetLevelConfig().ExcludeCurioLottery);
}

} // namespace Wallkeep::DuruderuzOdov
