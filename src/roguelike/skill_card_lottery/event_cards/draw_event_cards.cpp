#include "base/numerics.h"
#include "base/text.h"
#include "common/defines/entity_define_attribute.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/skill_card_lottery/card_filters.h"
#include "roguelike/skill_card_lottery/card_kinds.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"
#include "roguelike/skill_card_lottery/event_cards/event_card_base.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using Models::SkillCardQualityType;

/// By name, in any case; all else is blue. A curio's trigger differs: it heeds case, and numbers.
SkillCardQualityType ParseQuality(std::string_view text) {
    for (const auto quality : {SkillCardQualityType::Purple, SkillCardQualityType::Golden}) {
        if (EqualsIgnoreCase(text, EnumName(quality))) {
            return quality;
        }
    }
    return SkillCardQualityType::Blue;
}

template <class TValue>
TValue GetValueAt(const std::vector<ValueParam<TValue>>& params, std::size_t index) {
    return index < params.size() ? params[index].Value : TValue();
}

/// Puts another event card into the derivative pool.
class AddDerivativeCardEventCard final : public EventCardBase {
    void DoApply(FightingPlayer&, const PrizeList&) override {
        GetLottery().derivativeCardLotteryMachine.cardPool.AddCard(
            GetString("CardName"), GetGameLogic(), GetRounded("Weight"), GetRounded("Count"));
    }
};

/// Grants levels and favours a quality in the next offer. Its parameters go by position, whatever
/// their names: the quality; the multiple, then the levels.
class BomEventCard final : public EventCardBase {
    void DoApply(FightingPlayer&, const PrizeList&) override {
        const SkillCardLevelDefine& level = GetCardLevelDefine();
        GetLottery().AddNextDrawQualityWeightRateEffect(
            ParseQuality(GetValueAt(level.StringParams, 0)), GetValueAt(level.FloatParams, 0));
        FastUpgrade(SaturatingRoundTo(GetValueAt(level.FloatParams, 1)));
    }
};

/// Favours a quality in the next offer, and may grant levels.
class TreasureEventCard final : public EventCardBase {
    void DoApply(FightingPlayer&, const PrizeList&) override {
        GetLottery().AddNextDrawQualityWeightRateEffect(ParseQuality(GetString("QualityType")),
                                                        GetFloat("Multiple"));
        GrantBonusLevels();
    }
};

/// Grants refreshes for the next draw.
class IncreaseNextDrawRefreshCountEventCard final : public EventCardBase {
    void DoApply(FightingPlayer&, const PrizeList&) override {
        GetLottery().AddNextDrawRefreshCount(GetRounded("Count"));
    }
};

/// Does nothing in the run: it is for those who watch the lottery.
class StoneEventCard final : public EventCardBase {
    void DoApply(FightingPlayer&, const PrizeList&) override {}
};

/// Grants a level whose draw comes next. It offers the double cards of one quality, threefold.
class TripleIntensifyCardEventCard final : public EventCardBase {
    void DoApply(FightingPlayer&, const PrizeList&) override {
        const SkillCardQualityType quality = ParseQuality(GetString("QualityType"));
        const DrawCardParam draw{
            .drawSkillCardFilters = {std::make_shared<SpecifiedQualityTypeDoubleCardFilter>(
                quality)},
            .enableTripleCard = true,
            .nextLevelDrawImmediately = true,
        };
        GetGameLogic().GetExpUpgradeController().FastUpgrade(1, draw, 0);
    }
};

/// Applies the rest of its offer.
class WantAllEventCard final : public EventCardBase {
    std::unique_ptr<ICardFilter> CreateCardFilter() const override {
        return std::make_unique<OtherCardsIsACardFilter>();
    }

    void DoApply(FightingPlayer& player, const PrizeList& prizes) override {
        // A copy: a handler may draw into the caller's list.
        for (const auto& prize : PrizeList(prizes)) {
            if (prize->card.get() != this) {
                GetLottery().InternalApplyCard(prize, player, prizes);
            }
        }
    }
};

} // namespace

void RegisterDrawEventCards(TypeModule& types) {
    types.Add<AddDerivativeCardEventCard, EventCardBase>("DuruderuzOdov.AddDerivativeCardEventCard")
        .With(ParamNamesAttribute{.FloatNames = {"Weight", "Count"}, .StringNames = {"CardName"}});
    types.Add<BomEventCard, EventCardBase>("DuruderuzOdov.BomEventCard")
        .With(ParamNamesAttribute{.AnyFloatName = true, .AnyStringName = true});
    types.Add<TreasureEventCard, EventCardBase>("DuruderuzOdov.TreasureEventCard")
        .With(ParamNamesAttribute{.FloatNames = {"Multiple", "Levels"},
                                  .StringNames = {"QualityType"}});
    types
        .Add<IncreaseNextDrawRefreshCountEventCard, EventCardBase>(
            "DuruderuzOdov.IncreaseNextDrawRefreshCountEventCard")
        .With(ParamNamesAttribute{.FloatNames = {"Count"}});
    types.Add<StoneEventCard, EventCardBase>("DuruderuzOdov.StoneEventCard");
    types
        .Add<TripleIntensifyCardEventCard, EventCardBase>(
            "DuruderuzOdov.TripleIntensifyCardEventCard")
        .With(ParamNamesAttribute{.StringNames = {"QualityType"}});
    types.Add<WantAllEventCard, EventCardBase>("DuruderuzOdov.WantAllEventCard");
}

} // namespace Wallkeep::DuruderuzOdov
