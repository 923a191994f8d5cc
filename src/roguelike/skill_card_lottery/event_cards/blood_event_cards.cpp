#include <algorithm>

#include "base/format.h"
#include "base/numerics.h"
#include "common/defines/entity_define_attribute.h"
#include "common/random/logic_random.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/skill_card_lottery/card_filters.h"
#include "roguelike/skill_card_lottery/card_kinds.h"
#include "roguelike/skill_card_lottery/event_cards/event_card_base.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

/// This is no damage, so even the loss of all blood does not kill the wall.
void TakeShareOfBlood(FightingPlayer& player, float share) {
    Characters& wall = player.GetActor().GetCharacters();
    wall.SetCurrentBlood(wall.GetCurrentBlood() * (1.0f - share));
}

/// Wins levels by chance, or else costs a share of the wall's blood.
class BetBloodForLevelEventCard final : public EventCardBase {
    void DoApply(FightingPlayer& player, const PrizeList&) override {
        if (LogicRandom::Instance().NextDouble() < static_cast<double>(GetFloat("Probability"))) {
            FastUpgrade(GetRounded("Levels"));
        } else {
            TakeShareOfBlood(player, GetFloat("BloodPercent"));
        }
    }
};

/// Buys levels, whose draws hold no events, with a share of the wall's blood.
class BloodExchangeLevelEventCard final : public EventCardBase {
public:
    std::string GetIntroduction() const override {
        return Format(EventCardBase::GetIntroduction(),
                      SaturatingRoundTo(GetLostPercent() * 100.0f), GetUpgradeLevels());
    }

    /// With values of the types that the introduction is filled with.
    static std::string DescribeTextMistake(std::string_view text) {
        return DescribeFormatMistake(text, {0, 0});
    }

private:
    void DoApply(FightingPlayer& player, const PrizeList&) override {
        TakeShareOfBlood(player, GetLostPercent());
        GetGameLogic().GetExpUpgradeController().FastUpgrade(GetUpgradeLevels(), {}, 0);
    }

    float GetLostPercent() const {
        const float percent = GetFloat("BloodPercent");
        return std::max(percent - Evaluate(EffectType::WeakenNegativeEffect, percent), 0.0f);
    }

    int GetUpgradeLevels() const {
        const auto levels = static_cast<float>(GetRounded("Levels"));
        return SaturatingRoundTo(levels + Evaluate(EffectType::ExtraLevel, levels));
    }

    /// What the run's effects on this card add to `baseValue`.
    float Evaluate(EffectType type, float baseValue) const {
        const ISinglePlayerGameLogic* gameLogic = TryGetGameLogic();
        if (!gameLogic) {
            return 0.0f;
        }
        return gameLogic->GetGameConfigPropertyManager().Evaluate(
            type, GetCardLevelDefine().SkillCard, baseValue, true);
    }
};

/// Offered to a wall in need: restores a share of its full blood, and may grant levels.
class RestoreBloodEventCard final : public EventCardBase {
    std::unique_ptr<ICardFilter> CreateCardFilter() const override {
        return std::make_unique<LowBloodCardFilter>(GetFloat("ExclusiveMinBloodPercent"));
    }

    void DoApply(FightingPlayer& player, const PrizeList&) override {
        Characters& wall = player.GetActor().GetCharacters();
        wall.SetCurrentBlood(wall.GetCurrentBlood() +
                             wall.GetBlood() * GetFloat("RestoreBloodPercent"));
        GrantBonusLevels();
    }
};

} // namespace

void RegisterBloodEventCards(TypeModule& types) {
    types.Add<BetBloodForLevelEventCard, EventCardBase>("DuruderuzOdov.BetBloodForLevelEventCard")
        .With(ParamNamesAttribute{.FloatNames = {"Probability", "Levels", "BloodPercent"}});
    types
        .Add<BloodExchangeLevelEventCard, EventCardBase>(
            "DuruderuzOdov.BloodExchangeLevelEventCard")
        .With(ParamNamesAttribute{.FloatNames = {"BloodPercent", "Levels"}},
              FilledTextAttribute{
                  .Values = {"the share of the wall's blood that it takes, in percent",
                             "the levels that it gives"},
                  .DescribeMistake = &BloodExchangeLevelEventCard::DescribeTextMistake});
    types.Add<RestoreBloodEventCard, EventCardBase>("DuruderuzOdov.RestoreBloodEventCard")
        .With(ParamNamesAttribute{
            .FloatNames = {"ExclusiveMinBloodPercent", "RestoreBloodPercent", "Levels"}});
}

} // namespace Wallkeep::DuruderuzOdov
