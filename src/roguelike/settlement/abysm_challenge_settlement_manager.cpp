/*
 * Collects what a challenge run has to report while it is played, then builds and sends the
 * report. State changes drive the collection: the start of a level builds its settlement handlers,
 * the configuration of monsters notes their buffs, and a passed level adds its missions to a list
 * that lasts across levels. Building the report leaves out the curios and monster buffs, which the
 * refresh fills in, so a refresh must come between building and sending for them to be included.
 */
#include "roguelike/settlement/abysm_challenge_settlement_manager.h"

#include <exception>

#include "common/core/logger.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/controllers/fight_services.h"
#include "fight_core/definitions/abysm_challenge_config.h"
#include "models/chapters/abyss_challenge_level.h"
#include "models/chapters/abyss_challenge_level_award_helper.h"
#include "models/maps/map.h"
#include "roguelike/game_logic/game_logic_state_id.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/game_logic/monster_buffs_config.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/pub_sub/fight_settlement_msg.h"

namespace Wallkeep::DuruderuzOdov {

using namespace Models;
using AppCore::ISingleFightManager;

void AbysmChallengeSettlementManager::Init(const ILevelSettlementHandlersConfig* config,
                                           ISinglePlayerGameLogic& logic) {
    SettlementManagerBase::Init(config, logic);
    _stateChanged = logic.OnStateChanged.Subscribe(
        Bind<&AbysmChallengeSettlementManager::GameLogic_OnStateChanged>(this));
}

void AbysmChallengeSettlementManager::UnInit() {
    SettlementManagerBase::UnInit();
    // The subscription ends before the handlers are cleared, so a later state change cannot build
    // them again after the shutdown.
    _stateChanged.Reset();
    _settlementHandlers.Clear();
}

void AbysmChallengeSettlementManager::GetPreviewAwards(std::vector<DynAward>& awards) const {
    const IPlayer* player = AppCore::FightCoreHelper::Instance().MyPlayer;
    // Until there is a player and a passed level, `awards` is left as the caller gave it.
    if (player && LastPassedLevel) {
        AbyssChallengeLevelAwardHelper::LevelsAwardsToDynAward(awards, *player, *LastPassedLevel);
    }
}

Subscription AbysmChallengeSettlementManager::SubscribeToResult(ISingleFightManager& fightManager) {
    return fightManager.OnAbyssChallengeFightSettlement.Subscribe(
        [this](ISingleFightManager&, const AbyssChallengeFightResultData& data) {
            // `_resultReport` is read when the result arrives, not when the subscription is made.
            // It is therefore the latest report built, or null if there is none yet.
            AcceptResult<AbysmChallengeFightResult, AbyssChallengeFightSettlementMsg>(
                data, _resultReport);
        });
}

void AbysmChallengeSettlementManager::BuildReport(bool isEscape) {
    const ISinglePlayerGameLogic& logic = GetGameLogic();
    // Each build makes a new object, so whoever holds the report of an earlier build does not see
    // it change.
    _resultReport = std::make_shared<AbyssChallengeFightResultReport>();
    AbyssChallengeFightResultReportData& report = _resultReport->Data;
    report.FightId = logic.GetFightController().GetId();
    report.BeginLevelName = GetMap().AbyssChallengeLevelName;
    if (LastPassedLevel) {
        report.LastPassedLevelName = LastPassedLevel->Name;
    }
    report.IsEscape = isEscape;
    report.GameDurationMs = logic.GetTimeClock().GetAllElapsedMsecs();
    // The current level's missions are appended to the report's copy, not to `_missions`. With two
    // missions noted and one more from the current level, the report has three and `_missions`
    // still two, so building again does not pile them up.
    report.Missions = _missions;
    CollectMissions(isEscape, report.Missions);
    report.ChosenSkillCards = GetChosenSkillCards();
}

void AbysmChallengeSettlementManager::RefreshReport() {
    // Buffs may be noted before a report is built. They then stay in `_monsterBuffs` until a
    // refresh that finds a report.
    if (_resultReport) {
        _resultReport->Data.ActicvedCurioes = GetActiveCurioes();
        _resultReport->Data.MonsterBuffs = _monsterBuffs;
    }
}

int AbysmChallengeSettlementManager::Send(ISingleFightManager& fightManager,
                                          const FightData& fightData) {
    // The report is dereferenced without a test, so `BuildReport` must have run before this.
    return fightManager.Report(_resultReport->Data, fightData);
}

void AbysmChallengeSettlementManager::GameLogic_OnStateChanged(ISinglePlayerGameLogic& logic,
                                                               int /*oldStateId*/, int newStateId,
                                                               State* newState) {
    switch (newStateId) {
        case AbysmChallengeGameLogicStateId::StartLevelStateId:
            // The cast gives null when the level's configuration has no settlement handlers
            // interface, and `Build` is then called with that null.
            _settlementHandlers.Build(
                dynamic_cast<const ILevelSettlementHandlersConfig*>(&logic.GetLevelConfig()),
                logic);
            break;
        case AbysmChallengeGameLogicStateId::ConfigureMonsterStateId:
            NoteMonsterBuffs(newState);
            break;
        case AbysmChallengeGameLogicStateId::PassedCurrentLevelStateId:
            // A passed level is not an escape, hence the false. The missions are gathered here,
            // while the list still holds the handlers built for this level.
            CollectMissions(false, _missions);
            break;
        default:
            break;
    }
}

void AbysmChallengeSettlementManager::NoteMonsterBuffs(const State* state) {
    const auto* config = dynamic_cast<const IMonsterBuffsConfig*>(state);
    // A state that carries no buff configuration leaves the buffs noted earlier as they are.
    if (!config) {
        return;
    }
    // The list is replaced, not extended, so the report names the buffs of the latest
    // configuration. A group that the library does not know is skipped, which can make the list
    // shorter than the configured one.
    _monsterBuffs.clear();
    for (const MonsterBuffLevel& buff : config->GetBuffs()) {
        if (const auto* group = AppCore::ClientBuffLevelLibrary::Find(buff.Group)) {
            _monsterBuffs.push_back(group->GetBuffNameByLevel(buff.Level));
        }
    }
    RefreshReport();
}

void AbysmChallengeSettlementManager::CollectMissions(bool isEscape,
                                                      std::vector<std::string>& missions) const {
    for (SettlementHandlerBase* handler : _settlementHandlers) {
        // The try block is inside the loop, so a handler that throws is logged and the ones after
        // it still add their missions. Around the loop, it would lose those too.
        try {
            if (handler->Handle(isEscape)) {
                handler->AppendMissions(missions);
            }
        } catch (...) {
            Logger::Instance().LogException(std::current_exception());
        }
    }
}

} // namespace Wallkeep::DuruderuzOdov
