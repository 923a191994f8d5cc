/*
 * Creates the goals of a level from the names in its config and judges them when the run is
 * settled. `SettlementHandlerList` keeps the handlers between `Build` and `Clear`, and each
 * handler reaches the run through the game logic that `DoInit` stores. Two goals look at the
 * wall's blood as it is at that moment, while the survival goal reads the report being built. What
 * a met goal earns is in its define, not in its class.
 */
#include "roguelike/settlement/settlement_handlers.h"

#include <cstdint>
#include <utility>

#include "base/numerics.h"
#include "base/type_registry.h"
#include "common/defines/define_manager.h"
#include "common/defines/entity_define_attribute.h"
#include "common/random/logic_unique_id.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "models/chapters/level_config.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/settlement/fight_result.h"
#include "roguelike/settlement/fight_settlement_manager_interface.h"

namespace Wallkeep::DuruderuzOdov {

using Models::SettlementHandlerDefine;

namespace {

/// Null when the run has no wall, or no longer.
const Characters* FindWallCharacters(const ISinglePlayerGameLogic& logic) {
    // The wall is the player's actor. Either can be missing, and the goals that use this then
    // count as not met.
    const FightingPlayer* player = logic.GetPlayer();
    const Actor* wall = player ? player->TryGetActor() : nullptr;
    return wall ? &wall->GetCharacters() : nullptr;
}

} // namespace

bool IsLevelPassed(ISinglePlayerGameLogic& logic, bool isEscape) {
    const Characters* wall = FindWallCharacters(logic);
    // Blood of exactly zero counts as a fallen wall.
    return !isEscape && wall && wall->GetCurrentBlood() > 0.0f;
}

SettlementHandlerBase* SettlementHandlerBase::Create(std::string_view defineName,
                                                     ISinglePlayerGameLogic& logic) {
    return DefineManager::Instance().CreateEntity<SettlementHandlerBase, SettlementHandlerDefine>(
        defineName, logic);
}

void SettlementHandlerBase::DoInit(const SettlementHandlerDefine& define,
                                   ISinglePlayerGameLogic& logic) {
    Entity::DoInit(define, LogicUniqueId::NewId());
    // `GetGameLogic` dereferences this pointer, so `Handle` may be called only once it is set.
    _gameLogic = &logic;
}

void SettlementHandlerBase::AppendMissions(std::vector<std::string>& missions) const {
    const SettlementHandlerDefine& define = GetDefine();
    // An unnamed box mission leaves no gap: with only the first and third named, two names are
    // added, in that order.
    for (const auto* mission : {&define.BoxMission1, &define.BoxMission2, &define.BoxMission3}) {
        if (!mission->empty()) {
            missions.push_back(*mission);
        }
    }
    missions.insert(missions.end(), define.OtherMissions.begin(), define.OtherMissions.end());
}

bool BloodSettlementHandler::Handle(bool isEscape) {
    const Characters* wall = FindWallCharacters(GetGameLogic());
    // The null test must come before the division. With "Percent" at 0.5 and a full blood of 900,
    // 450 left meets the goal and 449 does not.
    return !isEscape && wall &&
           GetValueByName(GetDefine().FloatParams, "Percent") <=
               wall->GetCurrentBlood() / wall->GetBlood();
}

bool PassLevelSettlementHandler::Handle(bool isEscape) {
    return IsLevelPassed(GetGameLogic(), isEscape);
}

bool SurvivalTimeSettlementHandler::Handle(bool /*isEscape*/) {
    // Reads the report instead of the clock, so the goal is judged by the very duration that is
    // sent.
    const auto report = GetGameLogic().GetFightSettlementManager().GetFightReport();
    // A time to reach, not a timer: past the range it stays out of reach, where the timers'
    // smallest int would be reached at once.
    const std::int64_t seconds = SaturatingRoundTo(GetValueByName(GetDefine().FloatParams, "Time"));
    // For a "Time" of 90, a run of 90,000 ms meets the goal and one of 89,999 ms misses it. The
    // seconds are 64 bits wide because the product can outgrow an int, as 3,000,000 seconds would.
    return report && report->GetGameDurationMs() >= seconds * 1000;
}

void SettlementHandlerList::Build(const Models::ILevelSettlementHandlersConfig* config,
                                  ISinglePlayerGameLogic& logic) {
    Clear();
    if (!config) {
        return;
    }
    for (const std::string& name : config->SettlementHandlers) {
        // Handlers keep the order of the config, and a name listed twice makes two of them.
        if (SettlementHandlerBase* handler = SettlementHandlerBase::Create(name, logic)) {
            _handlers.push_back(handler);
        }
    }
}

void SettlementHandlerList::Clear() {
    // The list is emptied before the first handler is destroyed, so it never holds a pointer to a
    // destroyed one.
    for (SettlementHandlerBase* handler : std::exchange(_handlers, {})) {
        handler->Destroy();
    }
}

void RegisterSettlementHandlers(TypeModule& types) {
    using Base = SettlementHandlerBase;
    types.Add<Base>("DuruderuzOdov.SettlementHandlerBase")
        .With(EntityAttribute(false))
        .With(ParamNamesAttribute{});
    // The parameter names here must match the strings that the `Handle` methods look up, "Percent"
    // for this class and "Time" for the survival goal.
    types.Add<BloodSettlementHandler, Base>("DuruderuzOdov.BloodSettlementHandler")
        .With(ParamNamesAttribute{.FloatNames = {"Percent"}});
    types.Add<PassLevelSettlementHandler, Base>("DuruderuzOdov.PassLevelSettlementHandler");
    types.Add<SurvivalTimeSettlementHandler, Base>("DuruderuzOdov.SurvivalTimeSettlementHandler")
        .With(ParamNamesAttribute{.FloatNames = {"Time"}});
}

} // namespace Wallkeep::DuruderuzOdov
