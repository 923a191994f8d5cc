/*
 * Passes each applied card that the lottery reports on to `AfterApplyCard`, and offers tests to
 * judge it by. The define's string parameters double as a list of card names or of qualities,
 * depending on which test is asked.
 */
#include "roguelike/curio/active_trigger/applied_card_trigger.h"

#include <algorithm>

#include "roguelike/curio/curio.h"
#include "roguelike/skill_card_lottery/card.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"

namespace Wallkeep::DuruderuzOdov {

using Models::SkillCardQualityType;

void AppliedCardTrigger::DoAfterInit() {
    // Comes before the subscription, so the first card already meets the reset state.
    DoReset();
    Listen(GetLottery().OnAfterApplyCard,
           [this](CardLotteryMachine&, const ICard& card, FightingPlayer& player,
                  const PrizeList& prizes, bool isAdditionalCard) {
               AfterApplyCard({card, card.GetCardLevelDefine(), card.GetSkillCardDefine(), player,
                               prizes, isAdditionalCard});
           });
}

bool AppliedCardTrigger::IsSkillCard(const SkillCardDefine& card) {
    return card.Type == Models::SkillCardType::Normal || card.Type == Models::SkillCardType::Weapon;
}

bool AppliedCardTrigger::IsTargetCard(std::string_view skillCardName) const {
    // Just the values are compared, not the parameter names. Without parameters no card matches.
    return std::ranges::any_of(GetDefine().StringParams, [&](const StringParam& param) {
        return param.Value == skillCardName;
    });
}

bool AppliedCardTrigger::IsTargetQuality(SkillCardQualityType quality) const {
    return std::ranges::any_of(GetDefine().StringParams, [&](const StringParam& param) {
        // A value that is no quality parses to nothing, which equals no quality, so it is passed
        // over.
        return ParseEnum<SkillCardQualityType>(param.Value) == quality;
    });
}

SkillCardQualityType AppliedCardTrigger::GetQualityType() const {
    // Text that names no quality counts as `Blue`.
    return ParseEnum<SkillCardQualityType>(GetValueByName(GetDefine().StringParams, "QualityType"))
        .value_or(SkillCardQualityType::Blue);
}

void AppliedCardTrigger::RaiseProgress(int progress) {
    // Progress never falls here: at 3, a call with 2 or 3 changes nothing and one with 5 sets 5.
    if (progress > GetCurio().GetProgress()) {
        GetCurio().SetProgress(progress);
    }
}

} // namespace Wallkeep::DuruderuzOdov
