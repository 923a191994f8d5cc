#include "base/numerics.h"
#include "common/defines/entity_define_attribute.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/monster_spawners/monster_spawner_manager_interface.h"
#include "roguelike/skill_card_lottery/card_filters.h"
#include "roguelike/skill_card_lottery/card_kinds.h"
#include "roguelike/skill_card_lottery/event_cards/event_card_base.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

/// Trades levels for buffs on the wall.
class FastUpgradeAndAddBuffsToCityWallEventCard final : public EventCardBase {
    void DoApply(FightingPlayer& player, const PrizeList&) override {
        FastUpgrade(GetRounded("Levels"));
        player.GetActor().AddBuffs(GetCardLevelDefine().Buffs);
    }
};

/// Trades levels for buffs on every monster that is still to come.
class FastUpgradeAndAddBuffsToMonstersEventCard final : public EventCardBase {
    void DoApply(FightingPlayer&, const PrizeList&) override {
        FastUpgrade(GetRounded("Levels"));
        for (const std::string& buff : GetCardLevelDefine().Buffs) {
            GetGameLogic().GetMonsterSpawnerManager().AddAdditionalBuff(buff);
        }
    }
};

/// Trades levels for buffs on the scrolling ground, if the fight has one.
class FastUpgradeAndAddBuffsToPlotEventCard final : public EventCardBase {
    void DoApply(FightingPlayer&, const PrizeList&) override {
        FastUpgrade(GetRounded("Levels"));
        if (Actor* plot = GetGameLogic().GetFightController().GetPlotActor()) {
            plot->AddBuffs(GetCardLevelDefine().Buffs);
        }
    }
};

/// Trades levels for lasting game effects.
class FastUpgradeAndAddGameEffectsEventCard final : public EventCardBase {
    void DoApply(FightingPlayer&, const PrizeList&) override {
        FastUpgrade(GetRounded("Levels"));
        GetGameLogic().GetGameConfigPropertyManager().AddPermanentEffects(
            GetCardLevelDefine().GameEffects);
    }
};

/// Offered early in a fight: its buffs hold the heroes back, and the next level-up brings more.
class StopAttackToEarnLevelEventCard final : public EventCardBase {
    // A bound on the fight's time, not a timer: past the range the card is offered all along.
    std::unique_ptr<ICardFilter> CreateCardFilter() const override {
        return std::make_unique<FightingElapsedTimeCardFilter>(GetRounded("GameDurationSeconds"));
    }

    void DoApply(FightingPlayer& player, const PrizeList&) override {
        AddBuffsToHeroes(player);
        GetGameLogic().GetExpUpgradeController().AddNextUpradeExtraLevels(
            GetRounded("ExtraLevels"));
    }
};

/// Grants levels now. All but one are paid back by the next level-ups.
class UpgradeInAdvanceEventCard final : public EventCardBase {
    void DoApply(FightingPlayer&, const PrizeList&) override {
        const int levels = GetRounded("Levels");
        GetGameLogic().GetExpUpgradeController().FastUpgrade(levels, DrawCardParam::ForLevelUp(),
                                                             SaturatingSubtract(levels, 1));
    }
};

} // namespace

void RegisterLevelEventCards(TypeModule& types) {
    types
        .Add<FastUpgradeAndAddBuffsToCityWallEventCard, EventCardBase>(
            "DuruderuzOdov.FastUpgradeAndAddBuffsToCityWallEventCard")
        .With(ParamNamesAttribute{.FloatNames = {"Levels"}});
    types
        .Add<FastUpgradeAndAddBuffsToMonstersEventCard, EventCardBase>(
            "DuruderuzOdov.FastUpgradeAndAddBuffsToMonstersEventCard")
        .With(ParamNamesAttribute{.FloatNames = {"Levels"}});
    types
        .Add<FastUpgradeAndAddBuffsToPlotEventCard, EventCardBase>(
            "DuruderuzOdov.FastUpgradeAndAddBuffsToPlotEventCard")
        .With(ParamNamesAttribute{.FloatNames = {"Levels"}});
    types
        .Add<FastUpgradeAndAddGameEffectsEventCard, EventCardBase>(
            "DuruderuzOdov.FastUpgradeAndAddGameEffectsEventCard")
        .With(ParamNamesAttribute{.FloatNames = {"Levels"}});
    types
        .Add<StopAttackToEarnLevelEventCard, EventCardBase>(
            "DuruderuzOdov.StopAttackToEarnLevelEventCard")
        .With(ParamNamesAttribute{.FloatNames = {"GameDurationSeconds", "ExtraLevels"}});
    types.Add<UpgradeInAdvanceEventCard, EventCardBase>("DuruderuzOdov.UpgradeInAdvanceEventCard")
        .With(ParamNamesAttribute{.FloatNames = {"Levels"}});
}

} // namespace Wallkeep::DuruderuzOdov
