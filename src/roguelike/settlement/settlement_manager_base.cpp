/*
 * Runs the settlement steps in a fixed order and leaves the mode's part to virtual calls. `Init`
 * subscribes to curios, card levels and the server's result, `Settle` builds the report, and
 * `Report` sends it with the recorded fight data. Between `Init` and `UnInit`, each noted curio or
 * card level is copied into the current report at once. The answer comes back through the mode's
 * subscription into `AcceptResult`.
 */
#include "roguelike/settlement/settlement_manager_base.h"

#include "fight_core/controllers/fight_controller.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/definitions/curio_define.h"
#include "models/chapters/level_config.h"
#include "roguelike/curio/curio.h"
#include "roguelike/curio/curio_manager.h"
#include "roguelike/frame_data/frame_data_manager.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/player_damage_statistician.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

AppCore::ISingleFightManager& GetFightManager() {
    return Require(AppCore::FightCoreHelper::Instance().SingleFightManager, "The fight manager");
}

} // namespace

void SettlementManagerBase::Init(const Models::ILevelSettlementHandlersConfig* /*config*/,
                                 ISinglePlayerGameLogic& logic) {
    _gameLogic = &logic;
    EnableSkillCardUnusedReprot = false;
    _reportFightResultCode = 0;
    _skillCardInfoCollector.Init(logic);
    _curioActive = logic.GetCurioManager().OnNotifyCurioActive.Subscribe(
        [this](CurioManager&, const Curio& curio, bool) {
            // The name goes in before the refresh, which copies the whole set. A curio that is
            // notified twice is listed once.
            _activeCurioes.insert(curio.GetDefine().Name);
            RefreshReport();
        });
    _cardLevels = _skillCardInfoCollector.OnLevelNoted.Subscribe([this] { RefreshReport(); });
    // Subscribed long before anything is sent, so even an answer raised during the `Report` call
    // finds its listener.
    _resultArrived = SubscribeToResult(GetFightManager());
}

void SettlementManagerBase::UnInit() {
    _curioActive.Reset();
    _cardLevels.Reset();
    _resultArrived.Reset();
    _skillCardInfoCollector.UnInit();
}

void SettlementManagerBase::Settle(bool isEscape) {
    // A run can be left before its player has been made.
    if (FightingPlayer* player = GetGameLogic().GetPlayer()) {
        // Must come before `BuildReport`, where a mode may read the total damage.
        player->GetPlayerDamageStatistician().Complete();
    }
    BuildReport(isEscape);
    // The new report has no curios or card levels yet. Without this call, those noted before
    // `Settle` would be missing until the next one came in.
    RefreshReport();
}

int SettlementManagerBase::Report() {
    const auto report = GetFightReport();
    // Checked before `Send`, because the modes dereference their report there.
    Require(report, "The run's report");
    _reportFightResultCode =
        Send(GetFightManager(), GetGameLogic().GetFrameDataManager().GetFightData());
    return _reportFightResultCode;
}

void SettlementManagerBase::GetPreviewAwards(std::vector<Models::DynAward>& awards) const {
    // Casts across to the award interface, which gives null for a level without an award list.
    const auto* level =
        dynamic_cast<const Models::ILevelAwardConfig*>(&GetGameLogic().GetLevelConfig());
    if (!level) {
        return;
    }
    for (const Models::LevelAward& award : level->Awards) {
        awards.push_back({award.AwardName, award.Amount});
    }
}

const Models::Map& SettlementManagerBase::GetMap() const {
    return Require(GetGameLogic().GetFightController().GetMap(), "The fight's map");
}

std::optional<std::set<std::string>> SettlementManagerBase::GetChosenSkillCards() const {
    if (!EnableSkillCardUnusedReprot) {
        // No value means that the cards are not reported, while an empty set means that none was
        // chosen.
        return std::nullopt;
    }
    return _skillCardInfoCollector.GetChosenSkillCards();
}

} // namespace Wallkeep::DuruderuzOdov
