// The triggers that watch offers being drawn, refreshed and discarded from.

#include <algorithm>

#include "common/defines/entity_define_attribute.h"
#include "common/pools/collection_pool.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "roguelike/curio/active_trigger/active_trigger_base.h"
#include "roguelike/curio/curio_kinds.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"
#include "roguelike/skill_card_lottery/prize.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

/// Fires for the first offer that holds a double card.
class FirstTimeDoubleCardTrigger final : public ActiveTriggerBase {
    void DoAfterInit() override {
        Listen(GetLottery().OnAfterDrawCard, [this](CardLotteryMachine&, const PrizeList& prizes) {
            // Exactly one additional card makes a double; a prize with two is not one.
            const auto isDouble = [](const auto& prize) { return prize->AdditionalCount == 1; };
            // HasTriggered is tested first, so later offers are not searched and cannot fire again
            // in this life.
            if (!HasTriggered() && std::ranges::any_of(prizes, isDouble)) {
                ExecuteEffect();
            }
        });
    }
};

/// Fires for an offer of three cards from one group. Cards of no group count as one.
class SameCardGroupTrigger final : public ActiveTriggerBase {
    // Keeps no count, so every matching offer fires, not just the first.
    void DoAfterInit() override {
        Listen(GetLottery().OnAfterDrawCard, [this](CardLotteryMachine&, const PrizeList& prizes) {
            // The size is tested before the prizes are indexed, so a shorter offer is never read
            // past its end. Two comparisons with the first prize are enough: if both others equal
            // it, they equal each other.
            if (prizes.size() == 3 && GetGroup(*prizes[0]) == GetGroup(*prizes[1]) &&
                GetGroup(*prizes[0]) == GetGroup(*prizes[2])) {
                ExecuteEffect();
            }
        });
    }

    // Hands out a reference into the card's define, so the comparisons copy no strings.
    static const std::string& GetGroup(const Prize& prize) {
        return prize.card->GetSkillCardDefine().BaseSkillCard;
    }
};

// Fires after every refresh, whatever the new offer holds.
class AfterRefreshCardsTrigger final : public ActiveTriggerBase {
    void DoAfterInit() override {
        Listen(GetLottery().OnAfterRefreshCard,
               [this](CardLotteryMachine&, const PrizeList&) { ExecuteEffect(); });
    }
};

/// Fires for the "TargetCount"th refresh.
class RefreshCardsCountEqualSpecifyTrigger final : public ActiveTriggerBase {
    void DoAfterInit() override {
        // Set to zero before the listener is added, so that refreshes of a former life do not
        // count.
        _refreshedCount = 0;
        Listen(GetLottery().OnAfterRefreshCard, [this](CardLotteryMachine&, const PrizeList&) {
            // Counts on past the target, so the equality holds once in a life. With a
            // "TargetCount" of 3, the third refresh fires and the fourth, at 4, does not. A target
            // of 0 or less never fires, because the first value compared is 1.
            if (++_refreshedCount == GetInt("TargetCount")) {
                ExecuteEffect();
            }
        });
    }

    int _refreshedCount = 0;
};

/// Fires for the card that is discarded.
class DiscardCardChosenTrigger final : public ActiveTriggerBase {
    // The effect receives the level define of the discarded card as its target. The rest of the
    // offer plays no part here; DiscardCardNotChosenTrigger deals with that.
    void DoAfterInit() override {
        Listen(GetLottery().OnDiscardSkillCard,
               [this](CardLotteryMachine&, const ICard& card, FightingPlayer&, const PrizeList&) {
                   ExecuteEffect(card.GetCardLevelDefine());
               });
    }
};

/// Fires for the cards that a discard spares, also when there are none.
class DiscardCardNotChosenTrigger final : public ActiveTriggerBase {
    void DoAfterInit() override {
        Listen(GetLottery().OnDiscardSkillCard,
               [this](CardLotteryMachine&, const ICard& card, FightingPlayer&,
                      const PrizeList& prizes) { FireForOthers(card, prizes); });
    }

    // Leaves out the discarded card by address, so another card object of the same define stays in
    // the list. Discarding one of three different cards passes two level defines to the effect, in
    // the order of the offer.
    void FireForOthers(const ICard& discarded, const PrizeList& prizes) {
        const auto others = ListPool<const SkillCardLevelDefine*>::Instance().Rent();
        for (const auto& prize : prizes) {
            if (prize->card.get() != &discarded) {
                others->push_back(&prize->card->GetCardLevelDefine());
            }
        }
        // One call covers the whole list, so a discard runs the effect once, however many cards
        // were spared.
        ExecuteEffect(*others);
    }
};

} // namespace

// The refresh counter is the one kind here that reads a parameter, so it alone declares a name;
// the others are driven by the event and the offer.
void RegisterOfferTriggers(TypeModule& types) {
    types.Add<FirstTimeDoubleCardTrigger, ActiveTriggerBase>(
        "DuruderuzOdov.FirstTimeDoubleCardTrigger");
    types.Add<SameCardGroupTrigger, ActiveTriggerBase>("DuruderuzOdov.SameCardGroupTrigger");
    types.Add<AfterRefreshCardsTrigger, ActiveTriggerBase>(
        "DuruderuzOdov.AfterRefreshCardsTrigger");
    types
        .Add<RefreshCardsCountEqualSpecifyTrigger, ActiveTriggerBase>(
            "DuruderuzOdov.RefreshCardsCountEqualSpecifyTrigger")
        .With(ParamNamesAttribute{.FloatNames = {"TargetCount"}});
    types.Add<DiscardCardChosenTrigger, ActiveTriggerBase>(
        "DuruderuzOdov.DiscardCardChosenTrigger");
    types.Add<DiscardCardNotChosenTrigger, ActiveTriggerBase>(
        "DuruderuzOdov.DiscardCardNotChosenTrigger");
}

} // namespace Wallkeep::DuruderuzOdov
