/*
 * Tests a card against one rule per filter class. The rules draw on three sources: the card's own
 * define, the live state of the fight, and the skill cards already in the offer. Filters keep
 * nothing between calls beyond their constructor values, so one instance can serve many cards and
 * draws. PassesAll joins a list of them into one verdict, but hands them no other cards.
 */
#include "roguelike/skill_card_lottery/card_filters.h"

#include <algorithm>

#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"
#include "roguelike/skill_card_lottery/card.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using Models::SkillCardType;

// The filters that use this read the heroes anew at each call, so their verdicts follow level
// changes during the fight.
const PetHeroManager& GetHeroes(const ISinglePlayerGameLogic& gameLogic) {
    return gameLogic.RequirePlayer().GetPetHeroManager();
}

} // namespace

// Copies the group name, so the filter does not depend on how long the define lives.
DiscardSpecifyCardGroupCardFilter::DiscardSpecifyCardGroupCardFilter(
    const SkillCardDefine& discarded)
    : _specifyBaseSkillCardName(discarded.BaseSkillCard) {}

bool DiscardSpecifyCardGroupCardFilter::Filter(const ICard& card, ISinglePlayerGameLogic&,
                                               CardSpan) const {
    return card.GetSkillCardDefine().BaseSkillCard != _specifyBaseSkillCardName;
}

bool ExcludeCrashIntensifyCardFilter::Filter(const ICard& card, ISinglePlayerGameLogic&,
                                             CardSpan) const {
    // CardBase answers false here, so a card passes unless its class overrides that.
    return !card.GetAutoAddBaseSkillCard();
}

bool OnlyNormalSkillCardFilter::Filter(const ICard& card, ISinglePlayerGameLogic&, CardSpan) const {
    return card.GetSkillCardDefine().Type == SkillCardType::Normal;
}

bool WeaponSkillCardFilter::Filter(const ICard& card, ISinglePlayerGameLogic&, CardSpan) const {
    return card.GetSkillCardDefine().Type == SkillCardType::Weapon;
}

bool SpecifiedQualityTypeDoubleCardFilter::Filter(const ICard& card, ISinglePlayerGameLogic&,
                                                  CardSpan) const {
    const SkillCardDefine& define = card.GetSkillCardDefine();
    // The quality must match exactly: a higher one does not count.
    return !define.IsBase && define.IsDouble && define.QualityType == _skillCardQualityType;
}

bool SpecifiedQualityTypeSkillCardFilter::Filter(const ICard& card, ISinglePlayerGameLogic&,
                                                 CardSpan) const {
    const SkillCardDefine& define = card.GetSkillCardDefine();
    // The type test matters because a draw's filters also reach the event lottery, where an event
    // card of the right quality must still be rejected.
    return (define.Type == SkillCardType::Normal || define.Type == SkillCardType::Weapon) &&
           define.QualityType == _skillCardQualityType;
}

bool SpecifyBaseSkillCardFilter::Filter(const ICard& card, ISinglePlayerGameLogic&,
                                        CardSpan) const {
    // Compares the skill, not the card group; SpecifyCardGroupCardFilter does the latter.
    return card.GetSkillCardDefine().Skill == _skillName;
}

bool SpecifyCardGroupCardFilter::Filter(const ICard& card, ISinglePlayerGameLogic&,
                                        CardSpan) const {
    return card.GetSkillCardDefine().BaseSkillCard == _baseSkillCardName;
}

bool SpecifyMaxLevelCardFilter::Filter(const ICard& card, ISinglePlayerGameLogic& gameLogic,
                                       CardSpan) const {
    const auto item = GetHeroes(gameLogic).GetSkillCardItem(card.GetCardLevelDefine());
    // A skill without an item passes, as it has no level yet. With a limit of 5, level 4 passes
    // and level 5 is rejected.
    return !item || item->GetLevel() < _exclusiveMaxLevel;
}

bool OtherCardsIsACardFilter::Filter(const ICard&, ISinglePlayerGameLogic&,
                                     CardSpan otherCards) const {
    // The empty test is needed because none_of is true for an empty span.
    return !otherCards.empty() && std::ranges::none_of(otherCards, [](const ICard* other) {
        return other->GetSkillCardDefine().IsBase;
    });
}

bool FightingElapsedTimeCardFilter::Filter(const ICard&, ISinglePlayerGameLogic& gameLogic,
                                           CardSpan) const {
    // The limit is inclusive: with 30, a clock at 30000 ms still passes, while 31000 ms gives 31
    // and is rejected.
    return _seconds >= gameLogic.GetTimeClock().GetElapsedMsecs() / 1000;
}

bool LowBloodCardFilter::Filter(const ICard&, ISinglePlayerGameLogic& gameLogic, CardSpan) const {
    const Characters& wall = gameLogic.RequirePlayer().GetActor().GetCharacters();
    // The limit is a fraction, so half the blood is 0.5 and not 50. A full wall gives 1, which
    // fails for any limit up to 1.
    return wall.GetCurrentBlood() / wall.GetBlood() < _percent;
}

bool PetHeroesSkillMaxLevelLimitCardFilter::Filter(const ICard&, ISinglePlayerGameLogic& gameLogic,
                                                   CardSpan) const {
    // Inclusive: with a limit of 10, a highest level of 10 passes and 11 does not.
    return _includeMaxLevel >= GetHeroes(gameLogic).GetMaxLevel();
}

bool SupportPetHeroLevelCardFilter::Filter(const ICard&, ISinglePlayerGameLogic& gameLogic,
                                           CardSpan) const {
    // Null stands for a tie at the top as well as for a leader who is not above the level.
    return GetHeroes(gameLogic).GetLevelMaxUniqueSupportHero(_exclusiveMinLevel) != nullptr;
}

bool UniqueMaxPetHeroSkillLevelCardFilter::Filter(const ICard&, ISinglePlayerGameLogic& gameLogic,
                                                  CardSpan) const {
    return GetHeroes(gameLogic).GetLevelMaxUniqueHero() != nullptr;
}

bool UniqueMaxUniqueSupportPetHeroSkillLevelCardFilter::Filter(const ICard&,
                                                               ISinglePlayerGameLogic& gameLogic,
                                                               CardSpan) const {
    // The same test as SupportPetHeroLevelCardFilter with a level of 0.
    return GetHeroes(gameLogic).GetLevelMaxUniqueSupportHero(0) != nullptr;
}

bool PassesAll(const CardFilterList& filters, const ICard& card,
               ISinglePlayerGameLogic& gameLogic) {
    // An empty list accepts the card, since all_of is true for no elements.
    return std::ranges::all_of(filters, [&](const auto& filter) {
        // A filter that needs other cards, such as OtherCardsIsACardFilter, always rejects here
        // because its span is empty.
        return Require(filter, "A card filter").Filter(card, gameLogic, {});
    });
}

} // namespace Wallkeep::DuruderuzOdov
