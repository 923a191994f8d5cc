/*
 * Turns the state of a standard run into a report with stars and missions. `Init` builds the
 * level's handlers, and `BuildReport` asks each of them whether its goal is met and merges what
 * the met ones earn. Curios and card levels come in separately through `RefreshReport`, which the
 * base also calls whenever they change. The escape drops and the wave count are worked out from
 * the clock on request and need no report.
 */
#include "roguelike/settlement/fight_settlement_manager.h"

#include "base/numerics.h"
#include "common/defines/define_manager.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/controllers/fight_services.h"
#include "models/chapters/roguelike_level.h"
#include "models/defines/drop_group_define.h"
#include "models/maps/map.h"
#include "models/player/player.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/pub_sub/fight_settlement_msg.h"

namespace Wallkeep::DuruderuzOdov {

using namespace Models;
using AppCore::ISingleFightManager;

void FightSettlementManager::Init(const ILevelSettlementHandlersConfig* config,
                                  ISinglePlayerGameLogic& logic) {
    SettlementManagerBase::Init(config, logic);
    // Building clears the list first, so a second `Init` does not double the goals.
    _settlementHandlers.Build(config, logic);
}

void FightSettlementManager::UnInit() {
    SettlementManagerBase::UnInit();
    // The report stays, but a `Settle` after this would find no handlers and award neither stars
    // nor missions.
    _settlementHandlers.Clear();
}

void FightSettlementManager::GetEscapeDrops(std::vector<std::string>& dropNames) const {
    const IPlayer* player = AppCore::FightCoreHelper::Instance().MyPlayer;
    const RoguelikeLevel* lastPassed = player ? player->GetLastPassedRoguelikeLevel() : nullptr;
    // `GetLevel` runs only when there is no player or no passed level, so only then can a level of
    // another type throw here.
    const RoguelikeLevel& source = lastPassed ? *lastPassed : GetLevel();
    if (source.DropGroups.empty()) {
        return;
    }
    // This run's elapsed time picks the group, even when the groups belong to an earlier level. If
    // no define has the resulting name, nothing is added.
    const auto group = DefineManager::Instance().GetDefine<DropGroupDefine>(
        StageDropGroup::GetDropGroupNameByDuration(source.DropGroups, GetElapsedSeconds()));
    if (group) {
        dropNames.insert(dropNames.end(), group->Drops.begin(), group->Drops.end());
    }
}

int FightSettlementManager::GetPassedWaveCount() const {
    const RoguelikeLevel& level = GetLevel();
    // An interval of zero could not be divided by, and a negative limit could put the upper bound
    // below zero.
    if (level.WaveInterval <= 0 || level.TimeLimit <= 0) {
        return 0;
    }
    // With an interval of 30 and a limit of 300, 95 seconds give 3 waves. 400 seconds would give
    // 13 and are capped at 10.
    return Clamp(GetElapsedSeconds() / level.WaveInterval, 0, level.TimeLimit / level.WaveInterval);
}

Subscription FightSettlementManager::SubscribeToResult(ISingleFightManager& fightManager) {
    return fightManager.OnFightSettlement.Subscribe(
        [this](ISingleFightManager&, const ZiRidFightResultData& data) {
            AcceptResult<ZiRidFightResult, ZiRidFightSettlementMsg>(data, _resultReport);
        });
}

void FightSettlementManager::BuildReport(bool isEscape) {
    ISinglePlayerGameLogic& logic = GetGameLogic();
    _resultReport = std::make_shared<ZiRidFightResultReport>();
    ZiRidFightResultReportData& report = _resultReport->Data;
    report.FightId = logic.GetFightController().GetId();
    report.LevelName = GetMap().RoguelikeLevelName;
    report.LevelPassed = IsLevelPassed(logic, isEscape);
    report.IsEscape = isEscape;
    // Must be set before the handlers run: the survival goal reads the duration back from this
    // report through `GetFightReport`.
    report.GameDurationMs = logic.GetTimeClock().GetAllElapsedMsecs();
    report.ProfitExtraMultiplier = logic.GetGameConfigPropertyManager().GetProfitExtraMultiplier();
    if (const FightingPlayer* player = logic.GetPlayer()) {
        report.KillCount = player->KillCount;
        report.KillMonsters = player->KillMonsters.ToVector();
        report.DropGroups = player->AwardDropGroup.ToVector();
    }

    for (SettlementHandlerBase* handler : _settlementHandlers) {
        if (handler->Handle(isEscape)) {
            // Stars add up over the handlers: a goal without a given star never takes away one
            // that another goal has earned. Missions are appended in handler order, and repeated
            // names are kept.
            report.HasStar1 |= handler->GetDefine().HasStar1;
            report.HasStar2 |= handler->GetDefine().HasStar2;
            report.HasStar3 |= handler->GetDefine().HasStar3;
            handler->AppendMissions(report.Missions);
        }
    }
    report.ChosenSkillCards = GetChosenSkillCards();
}

void FightSettlementManager::RefreshReport() {
    if (_resultReport) {
        _resultReport->Data.ActicvedCurioes = GetActiveCurioes();
        _resultReport->Data.SkillCardsLevel = GetSkillCardsLevel();
    }
}

int FightSettlementManager::Send(ISingleFightManager& fightManager, const FightData& fightData) {
    return fightManager.Report(_resultReport->Data, fightData);
}

const RoguelikeLevel& FightSettlementManager::GetLevel() const {
    // The pointer form of the cast gives null for a level of another type, which `Require` turns
    // into its own exception with this text.
    return Require(dynamic_cast<const RoguelikeLevel*>(&GetGameLogic().GetLevelConfig()),
                   "The standard run's level");
}

int FightSettlementManager::GetElapsedSeconds() const {
    // Part seconds are dropped: 59,999 ms count as 59 seconds.
    return static_cast<int>(GetGameLogic().GetTimeClock().GetAllElapsedMsecs() / 1000);
}

} // namespace Wallkeep::DuruderuzOdov
