#include "base/numerics.h"
#include "common/defines/entity_define_attribute.h"
#include "fight_core/actors/actor.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"
#include "roguelike/skill_card_lottery/card_filters.h"
#include "roguelike/skill_card_lottery/card_kinds.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"
#include "roguelike/skill_card_lottery/event_cards/event_card_base.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

/// Offered to a wall in need: buffs it, and may grant levels.
class AdBuffToCityWallEventCard final : public EventCardBase {
    std::unique_ptr<ICardFilter> CreateCardFilter() const override {
        return std::make_unique<LowBloodCardFilter>(GetFloat("ExclusiveMinBloodPercent"));
    }

    void DoApply(FightingPlayer& player, const PrizeList&) override {
        player.GetActor().AddBuffs(GetCardLevelDefine().Buffs);
        GrantBonusLevels();
    }
};

/// Buffs every hero.
class AdBuffToHeroesEventCard final : public EventCardBase {
    void DoApply(FightingPlayer& player, const PrizeList&) override { AddBuffsToHeroes(player); }
};

/// Buffs the main hero alone.
class AddBuffsToMainCHeroEventCard final : public EventCardBase {
    void DoApply(FightingPlayer& player, const PrizeList&) override {
        const PetHero* mainHero = At(player.GetPetHeroManager().GetPetHeroes(), 0);
        mainHero->GetActor().AddBuffs(GetCardLevelDefine().Buffs);
    }
};

/// Changes every hero's attributes for the rest of the run.
class AddCharacterEffectsToHeroesEventCard final : public EventCardBase {
    void DoApply(FightingPlayer& player, const PrizeList&) override {
        player.GetPetHeroManager().AddEffects(GetCardLevelDefine().CharacterEffects);
    }
};

/// Raises the run's awards; its buffs on the heroes are the price.
class DoubleAwardsAfterWinEventCard final : public EventCardBase {
    void DoApply(FightingPlayer& player, const PrizeList&) override {
        AddBuffsToHeroes(player);
        GetGameLogic().GetGameConfigPropertyManager().AddEffect({
            .Type = EffectType::ProfitExtraMultiplier,
            .Value = GetFloat("ProfitExtraMultiplier"),
            .Style = EffectStyle::Absolute,
        });
    }
};

/// Buffs the heroes, and limits the time for every later choice.
class FastThinkEventCard final : public EventCardBase {
    void DoApply(FightingPlayer& player, const PrizeList&) override {
        AddBuffsToHeroes(player);
        // A time limit, which `GetRounded` would saturate: past the range it reads as no limit,
        // as a timer's does.
        GetLottery().SetChooseCardTimeLimit(RoundToInt(GetFloat("ChooseCardTimeLimit")));
    }
};

} // namespace

void RegisterBuffEventCards(TypeModule& types) {
    types.Add<AdBuffToCityWallEventCard, EventCardBase>("DuruderuzOdov.AdBuffToCityWallEventCard")
        .With(ParamNamesAttribute{.FloatNames = {"ExclusiveMinBloodPercent", "Levels"}});
    types.Add<AdBuffToHeroesEventCard, EventCardBase>("DuruderuzOdov.AdBuffToHeroesEventCard");
    types.Add<AddBuffsToMainCHeroEventCard, EventCardBase>(
        "DuruderuzOdov.AddBuffsToMainCHeroEventCard");
    types.Add<AddCharacterEffectsToHeroesEventCard, EventCardBase>(
        "DuruderuzOdov.AddCharacterEffectsToHeroesEventCard");
    types
        .Add<DoubleAwardsAfterWinEventCard, EventCardBase>(
            "DuruderuzOdov.DoubleAwardsAfterWinEventCard")
        .With(ParamNamesAttribute{.FloatNames = {"ProfitExtraMultiplier"}});
    types.Add<FastThinkEventCard, EventCardBase>("DuruderuzOdov.FastThinkEventCard")
        .With(ParamNamesAttribute{.FloatNames = {"ChooseCardTimeLimit"}});
}

} // namespace Wallkeep::DuruderuzOdov
