/*
 * Takes a run from its start through the fight to the reported settlement, each state doing its
 * work on entry. Starting leads to the fighting state; the final fight polls the monsters every
 * logic frame. In the settlement, reporting leads to waiting or to the failure state, and the wait
 * ends with the result. States that listen to events stop listening when they are left.
 */
#include "roguelike/game_logic/game_logic_states.h"

#include "fight_core/controllers/fight_controller.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/controllers/fight_services.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "platform/engine/frame_loop.h"
#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"
#include "roguelike/game_logic/game_logic_state_id.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/game_logic/union.h"
#include "roguelike/monster_spawners/monster_spawner_manager_interface.h"
#include "roguelike/settlement/fight_settlement_manager_interface.h"

namespace Wallkeep::DuruderuzOdov {

using StateId = GameLogicStateId;

StartGameState::StartGameState(SinglePlayerGameLogicBase& gameLogic, int fightingStateId,
                               int startingDraws)
    : RunState(gameLogic, StateId::StartGameStateId),
      _fightingStateId(fightingStateId),
      _startingDraws(startingDraws) {}

void StartGameState::DoEnter(SinglePlayerGameLogicBase& gameLogic) {
    gameLogic.GetMonsterSpawnerManager().Run();
    gameLogic.GetExpUpgradeController().Start();
    gameLogic.GrantInitialLevels();
    // Also called with the default of 0 draws, so `FastUpgrade` has to accept a count of zero.
    gameLogic.GetExpUpgradeController().FastUpgrade(_startingDraws, DrawCardParam::ForLevelUp(), 0);
    gameLogic.PostChangeState(_fightingStateId);
}

void FightingState::DoEnter(SinglePlayerGameLogicBase& gameLogic) {
    GameTimeClock& clock = gameLogic.GetTimeClock();
    // Subscribed before the clock resumes, so that no time-over can be missed. The handler
    // captures this state and reaches the mode's own override of `DoTimeOver`.
    _timeOver = clock.OnTimeOver.Subscribe([this](GameTimeClock&) { DoTimeOver(_gameLogic); });
    clock.Resume();
}

void FightingState::DoLeave(SinglePlayerGameLogicBase&) {
    // Keeps a time-over in a later state from still reaching `DoTimeOver` here.
    _timeOver.Reset();
}

void FinalFightState::DoEnter(SinglePlayerGameLogicBase& gameLogic) {
    // Replaces the limit left from the earlier fighting before the clock runs again.
    gameLogic.GetTimeClock().Reset(SinglePlayerGameLogicBase::NoTimeLimit);
    gameLogic.GetTimeClock().Resume();
    LogicFrameManager::Instance().OnBeforeUpdate.Add(Bind<&FinalFightState::CheckMonsters>(this));
}

void FinalFightState::DoLeave(SinglePlayerGameLogicBase&) {
    // Has to name the same method and object as the `Add` on entry, since the listener is found by
    // that pair.
    LogicFrameManager::Instance().OnBeforeUpdate.Remove(
        Bind<&FinalFightState::CheckMonsters>(this));
}

void FinalFightState::CheckMonsters(LogicFrameManager&) {
    // An earlier listener of this frame may have left the state.
    if (_gameLogic.GetStateId() != GetId()) {
        return;
    }
    const auto* monsters = _gameLogic.GetFightController().GetActorsByUnion(Union::Monster);
    // A null group is not an empty one: null keeps the state waiting, while a group whose count is
    // 0 ends it.
    if (monsters && monsters->GetCount() == 0) {
        _gameLogic.ChangeState(_nextStateId);
    }
}

void HandleSettleResultState::DoEnter(SinglePlayerGameLogicBase& gameLogic) {
    // The time scale belongs to the frame loop's single instance, not to this run, so a changed
    // speed would outlast the fight.
    Engine::FrameLoop::Instance().SetTimeScale(1.0f);
    gameLogic.Pause();
}

void ReportSettleResultState::DoEnter(SinglePlayerGameLogicBase& gameLogic) {
    // Only 0 means that the report went out; any other code leads to the failure state.
    const bool hasLeft = gameLogic.GetFightSettlementManager().Report() == 0;
    gameLogic.ChangeState(hasLeft ? StateId::WaitSettleResultReportRspStateId
                                  : StateId::ReportSettleResultFailStateId);
}

void WaitSettleResultReportRspState::DoEnter(SinglePlayerGameLogicBase& gameLogic) {
    auto& playerController =
        Require(AppCore::FightCoreHelper::Instance().PlayerController, "The player controller");
    _reconnections = playerController.OnEnterGame.Subscribe(
        [&gameLogic](AppCore::IPlayerController&, int errorCode) {
            // A failed reconnection, with a nonzero code, is ignored and the wait goes on.
            if (errorCode == 0) {
                gameLogic.ReportSettlement();
            }
        });
    _result = gameLogic.GetFightSettlementManager().OnFightSettlement.Subscribe(
        [&gameLogic](IFightSettlementManager&) { gameLogic.ChangeState(StateId::SettleStateId); });
}

void WaitSettleResultReportRspState::DoLeave(SinglePlayerGameLogicBase&) {
    // Without these resets, a later reconnection would report once more, and a late result would
    // force the run back into the settle state.
    _reconnections.Reset();
    _result.Reset();
}

} // namespace Wallkeep::DuruderuzOdov
