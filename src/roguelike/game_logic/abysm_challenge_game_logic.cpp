/*
 * Runs the challenge as a ring of states. `StartGame` leads to `StartLevel` and on to
 * `ConfigureMonster`, which pauses the run, sets up the level's monsters and names no next state
 * itself. `ChooseSkillCard` grants the draws and posts `Fighting`; when the time is over comes
 * `FinalFight`, then `PassedCurrentLevel`, and `GotoNextGameLevel` either returns to `StartLevel`
 * with the next level or ends the run. The states share `_level` and `_passedLevelCount`, which
 * only `GotoNextGameLevel` moves forward. `ReadRules` must run before `AddFightingStates`, since
 * it sets the first `_level`.
 */
#include "roguelike/game_logic/abysm_challenge_game_logic.h"

#include "models/maps/map.h"
#include "roguelike/exp_upgrade_controller/granted_exp_upgrade_controllers.h"
#include "roguelike/game_logic/game_logic_state_id.h"
#include "roguelike/game_logic/game_logic_states.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/game_logic/level_look_ups.h"
#include "roguelike/game_logic/monster_buff_levels.h"
#include "roguelike/monster_spawners/abysm_challenge_monster_spawner_manager.h"
#include "roguelike/settlement/abysm_challenge_settlement_manager.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using StateId = AbysmChallengeGameLogicStateId;
using ChallengeState = GameLogicCustomState<AbysmChallengeGameLogic>;

// The cast relies on the constructor, which creates a spawner manager of exactly this type. The
// settlement manager below is cast on the same ground.
AbysmChallengeMonsterSpawnerManager& GetSpawners(const AbysmChallengeGameLogic& gameLogic) {
    return static_cast<AbysmChallengeMonsterSpawnerManager&>(gameLogic.GetMonsterSpawnerManager());
}

AbysmChallengeSettlementManager& GetSettlement(const AbysmChallengeGameLogic& gameLogic) {
    return static_cast<AbysmChallengeSettlementManager&>(gameLogic.GetFightSettlementManager());
}

/// Null once the run has passed more levels than the table has entries.
const AppCore::AbysmChallengeConfig::FightingGrowth* GetGrowth(
    const AbysmChallengeGameLogic& gameLogic) {
    // The count is 0 on the first level, so that level asks for growth as well.
    return gameLogic.GetConfig().GetFightingGrowth(gameLogic.GetPassedLevelCount());
}

/// Only marks a point of the chain for those who follow the states.
class PassingState final : public RunState {
public:
    PassingState(SinglePlayerGameLogicBase& gameLogic, int id, int nextStateId)
        : RunState(gameLogic, id), _nextStateId(nextStateId) {}

private:
    void DoEnter(SinglePlayerGameLogicBase& gameLogic) override {
        gameLogic.PostChangeState(_nextStateId);
    }

    const int _nextStateId;
};

class ChallengeFightingState final : public FightingState {
public:
    using FightingState::FightingState;

private:
    void DoTimeOver(SinglePlayerGameLogicBase& gameLogic) override {
        gameLogic.ChangeState(StateId::FinalFightStateId);
    }
};

class ChallengeFinalFightState final : public FinalFightState {
public:
    using FinalFightState::FinalFightState;

private:
    void DoLeave(SinglePlayerGameLogicBase& gameLogic) override {
        // Adds a stop of the clock to the base's leave; `GotoNextGameLevelState` later resets the
        // clock for the next level.
        FinalFightState::DoLeave(gameLogic);
        gameLogic.GetTimeClock().Pause();
    }
};

} // namespace

// One object serves all levels, and `_buffs` with it, so what was raised for one level is the
// starting point for the next. Its constructor reads the level's config, so `_level` must be set
// by then.
class AbysmChallengeGameLogic::ConfigureMonsterState final : public ChallengeState,
                                                             public IMonsterBuffsConfig {
public:
    ConfigureMonsterState(AbysmChallengeGameLogic& gameLogic, int id)
        : ChallengeState(gameLogic, id),
          _buffs(gameLogic.GetLevelConfig(), gameLogic.GetConfig().MonsterBuffCount) {}

    const std::vector<MonsterBuffLevel>& GetBuffs() const override { return _buffs.GetDrawn(); }

private:
    void DoEnter(AbysmChallengeGameLogic& gameLogic) override {
        gameLogic.Pause();
        // Whoever heard of the pause may have ended the run.
        if (gameLogic.HasEnded()) {
            return;
        }
        // Past the end of the growth table the buffs keep the levels that they have.
        if (const auto* growth = GetGrowth(gameLogic)) {
            _buffs.Raise(growth->MonsterBuffUpLevels, gameLogic.GetConfig().MonsterBuffMaxLevel);
        }

        AbysmChallengeMonsterSpawnerManager& spawners = GetSpawners(gameLogic);
        const Models::AbyssChallengeLevel& level = gameLogic.GetLevelConfig();
        _buffs.ApplyTo(spawners);
        // `GotoNextGameLevelState` has cleared the spawners of the level before, so these two
        // timelines do not come on top of old ones.
        spawners.AddSpawnerTimeline(level.NormalSpawnerName, level.NormalSpawnerCount);
        spawners.AddSpawnerTimeline(level.EliteSpawnerName, level.EliteSpawnerCount);
        spawners.Run();
    }

    MonsterBuffLevels _buffs;
};

class AbysmChallengeGameLogic::ChooseSkillCardState final : public ChallengeState {
public:
    using ChallengeState::ChallengeState;

private:
    void DoEnter(AbysmChallengeGameLogic& gameLogic) override {
        const auto* growth = GetGrowth(gameLogic);
        if (growth) {
            gameLogic.GetExpUpgradeController().Upgrade(growth->DrawCardCount);
        }
        // Only the first level grants the initial levels; on later ones the count is above 0.
        if (gameLogic._passedLevelCount == 0) {
            gameLogic.GrantInitialLevels();
        }
        // The run is still paused from `ConfigureMonsterState`. With growth it stays so for the
        // draws just granted; without growth there is no such grant to wait for, so the pause ends
        // here.
        if (!growth) {
            gameLogic.Resume();
        }
        gameLogic.PostChangeState(StateId::FightingStateId);
    }
};

class AbysmChallengeGameLogic::GotoNextGameLevelState final : public ChallengeState {
public:
    using ChallengeState::ChallengeState;

private:
    void DoEnter(AbysmChallengeGameLogic& gameLogic) override {
        // A reference to the level object, not to `_level`, so it still means the passed level
        // after `_level` moves on.
        const Models::AbyssChallengeLevel& passed = gameLogic.GetLevelConfig();
        GetSettlement(gameLogic).LastPassedLevel = &passed;
        // Having no next level ends the run before the count goes up: a chain of three levels ends
        // with a count of 2.
        if (!passed.AbsoluteNext) {
            gameLogic.PostChangeState(StateId::GameOverStateId);
            return;
        }
        gameLogic._level = passed.AbsoluteNext;
        ++gameLogic._passedLevelCount;
        gameLogic.GetTimeClock().Reset(passed.AbsoluteNext->TimeLimit);
        GetSpawners(gameLogic).Clear();
        gameLogic.PostChangeState(StateId::StartLevelStateId);
    }
};

AbysmChallengeGameLogic::AbysmChallengeGameLogic()
    : SinglePlayerGameLogicBase(Models::GameType::AbyssChallenge,
                                std::make_unique<AbysmChallengeSettlementManager>(),
                                std::make_unique<AbysmChallengeMonsterSpawnerManager>(),
                                std::make_unique<AbysmChallengeExpUpgradeController>()),
      _challengeConfig(AppCore::AbysmChallengeConfig::GetConfig()) {}

const Models::AbyssChallengeLevel& AbysmChallengeGameLogic::GetLevelConfig() const {
    return Require(_level, "The challenge's level");
}

// Read from the map, not from `_level`, so it stays the first level while the chain moves on. The
// stance for the whole run comes from it.
const Models::AbyssChallengeLevel& AbysmChallengeGameLogic::GetFirstLevel() const {
    return LevelLookUps::RequireAbyssChallengeLevel(GetMap());
}

SinglePlayerGameLogicBase::Rules AbysmChallengeGameLogic::ReadRules(int /*winningStreak*/,
                                                                    int /*losingStreak*/) {
    // The rules are given the first level; later levels bring their time limit through the clock's
    // `Reset`.
    _level = &GetFirstLevel();
    return {.TimeLimit = _level->TimeLimit, .EventCards = _level};
}

void AbysmChallengeGameLogic::AddFightingStates() {
    AddState<PassingState>(*this, StateId::StartGameStateId, StateId::StartLevelStateId);
    AddState<PassingState>(*this, StateId::StartLevelStateId, StateId::ConfigureMonsterStateId);
    AddState<ConfigureMonsterState>(*this, StateId::ConfigureMonsterStateId);
    AddState<ChooseSkillCardState>(*this, StateId::ChooseSkillCardStateId);
    AddState<ChallengeFightingState>(*this, StateId::FightingStateId);
    AddState<ChallengeFinalFightState>(*this, StateId::FinalFightStateId,
                                       StateId::PassedCurrentLevelStateId);
    AddState<PassingState>(*this, StateId::PassedCurrentLevelStateId,
                           StateId::GotoNextGameLevelStateId);
    AddState<GotoNextGameLevelState>(*this, StateId::GotoNextGameLevelStateId);
}

} // namespace Wallkeep::DuruderuzOdov
