/*
 * Fills in the steps that the base class leaves to a mode. The base's `Init` calls
 * `SubscribeToResult`, its `Settle` calls `BuildReport` and then `RefreshReport`, and its `Report`
 * calls `Send`. All of them work on `_resultReport`, which each `BuildReport` replaces.
 */
#include "roguelike/settlement/deadman_fight_settlement_manager.h"

#include "fight_core/controllers/fight_controller.h"
#include "fight_core/controllers/fight_services.h"
#include "models/maps/map.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/player_damage_statistician.h"
#include "roguelike/pub_sub/fight_settlement_msg.h"

namespace Wallkeep::DuruderuzOdov {

using AppCore::ISingleFightManager;

Subscription DeadmanFightSettlementManager::SubscribeToResult(ISingleFightManager& fightManager) {
    return fightManager.OnDeadmanFightSettlement.Subscribe(
        [this](ISingleFightManager&, const Models::DeadmanFightResultData& data) {
            // The report is looked up when the answer arrives, not when the subscription is made,
            // so the message carries the one from the latest `Settle`.
            AcceptResult<DeadmanFightResult, DeadmanFightSettlementMsg>(data, _resultReport);
        });
}

void DeadmanFightSettlementManager::BuildReport(bool isEscape) {
    const ISinglePlayerGameLogic& logic = GetGameLogic();
    // A fresh object, so that whoever holds an earlier report keeps it unchanged.
    _resultReport = std::make_shared<DeadmanFightResultReport>();
    Models::DeadmanFightResultReportData& report = _resultReport->Data;
    report.FightId = logic.GetFightController().GetId();
    report.LevelName = GetMap().DeadmanLevelName;
    report.IsEscape = isEscape;
    report.GameDurationMs = logic.GetTimeClock().GetAllElapsedMsecs();
    // Without a player, both figures keep the values that a new report starts with.
    if (const FightingPlayer* player = logic.GetPlayer()) {
        report.KillCount = player->KillCount;
        report.TotalDamage = player->GetPlayerDamageStatistician().GetTotalDamage();
    }
    report.ChosenSkillCards = GetChosenSkillCards();
}

void DeadmanFightSettlementManager::RefreshReport() {
    if (_resultReport) {
        _resultReport->Data.ActicvedCurioes = GetActiveCurioes();
        _resultReport->Data.SkillCardsLevel = GetSkillCardsLevel();
    }
}

int DeadmanFightSettlementManager::Send(ISingleFightManager& fightManager,
                                        const Models::FightData& fightData) {
    // `Report` has already thrown if there is no report, so the pointer is set here.
    return fightManager.Report(_resultReport->Data, fightData);
}

} // namespace Wallkeep::DuruderuzOdov
