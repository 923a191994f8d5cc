/*
 * Sets up the standard mode: it turns the level into rules, adds the mode's states and supplies a
 * level controller fed by kills. When the time is over, the spawners stop and the final fight
 * begins, and entering that stops the level controller. The rules point into the level for event
 * cards, guarantee events, settlement handlers and spawning, so the level has to outlive them.
 */
#include "roguelike/game_logic/single_player_zi_rid_game_logic.h"

#include "models/maps/map.h"
#include "roguelike/exp_upgrade_controller/kill_monster_exp_upgrade_controller.h"
#include "roguelike/game_logic/game_logic_state_id.h"
#include "roguelike/game_logic/game_logic_states.h"
#include "roguelike/game_logic/level_look_ups.h"
#include "roguelike/monster_spawners/monster_spawner_manager.h"
#include "roguelike/settlement/fight_settlement_manager.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using StateId = SinglePlayerPVEGameLogicStateId;

class ZiRidFightingState final : public FightingState {
public:
    using FightingState::FightingState;

private:
    void DoTimeOver(SinglePlayerGameLogicBase& gameLogic) override {
        // The spawners stop before the change, since the final fight lasts until no monster is
        // left and new waves would prolong it. `ChangeState` acts at once, whereas
        // `PostChangeState` would wait for the next logic frame.
        gameLogic.GetMonsterSpawnerManager().Stop();
        gameLogic.ChangeState(StateId::FinalFightStateId);
    }
};

class ZiRidFinalFightState final : public FinalFightState {
public:
    using FinalFightState::FinalFightState;

private:
    void DoEnter(SinglePlayerGameLogicBase& gameLogic) override {
        // Stopped ahead of the base class's entry, so whatever that does already meets a stopped
        // controller.
        gameLogic.GetExpUpgradeController().Stop();
        FinalFightState::DoEnter(gameLogic);
    }
};

} // namespace

SinglePlayerZiRidGameLogic::SinglePlayerZiRidGameLogic()
    : SinglePlayerGameLogicBase(Models::GameType::ZoRidEVU,
                                std::make_unique<FightSettlementManager>(),
                                std::make_unique<MonsterSpawnerManager>(),
                                std::make_unique<KillMonsterExpUpgradeController>()) {}

// Looks the level up through the map at each call, and throws when the fight has no map.
const Models::RoguelikeLevel& SinglePlayerZiRidGameLogic::GetLevelConfig() const {
    return LevelLookUps::RequireRoguelikeLevel(GetMap());
}

SinglePlayerGameLogicBase::Rules SinglePlayerZiRidGameLogic::ReadRules(int winningStreak,
                                                                       int losingStreak) {
    const Models::RoguelikeLevel& level = GetLevelConfig();
    // A fixed streak replaces the player's own record. With a record of 5 wins and 0 losses and a
    // `FixedStreak` of 3, the run counts 0 wins and 3 losses; without `EnableFixedStreak` it
    // counts 5 and 0. `CityWallBuffs` is left out and so stays empty.
    return {
        .TimeLimit = level.TimeLimit,
        .WinningStreak = level.EnableFixedStreak ? 0 : winningStreak,
        .LosingStreak = level.EnableFixedStreak ? level.FixedStreak : losingStreak,
        .StreakFactor = level.StreakFactor,
        .SkillDamageIncludeOverflow = false,
        .EventCards = &level,
        .GuaranteeEvents = &level,
        .SettlementHandlers = &level,
        .SpawnerLevel = &level,
    };
}

void SinglePlayerZiRidGameLogic::AddFightingStates() {
    AddState<StartGameState>(*this, StateId::FightingStateId);
    AddState<ZiRidFightingState>(*this, StateId::FightingStateId);
    // `DoTimeOver` asks for this state by its id, so the id here and the one there have to agree.
    AddState<ZiRidFinalFightState>(*this, StateId::FinalFightStateId, StateId::GameOverStateId);
}

void SinglePlayerZiRidGameLogic::InitExpUpgradeController() {
    const Models::RoguelikeLevel& level = GetLevelConfig();
    GetKillLevels().Init(*this, level.TimeLimit, level.LevelExpFactor);
}

void SinglePlayerZiRidGameLogic::CleanExpUpgradeController() {
    GetKillLevels().Clean();
}

KillMonsterExpUpgradeController& SinglePlayerZiRidGameLogic::GetKillLevels() const {
    // The cast is unchecked. It holds because the constructor hands the base class a
    // `KillMonsterExpUpgradeController`, and the base keeps it in a const pointer. Another
    // controller type there means changing this too.
    return static_cast<KillMonsterExpUpgradeController&>(GetExpUpgradeController());
}

} // namespace Wallkeep::DuruderuzOdov
