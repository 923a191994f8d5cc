/*
 * Decides which hero learns a skill card and answers questions about the cards held.
 * `UseSkillCard` sends a weapon card to the main hero and a normal one to the hero that
 * `ChooseLearner` picks; both end in `Teach`, and other types reach nobody. The queries walk the
 * working list, so after `Clean` they find nothing and sums are 0. Cards are matched by skill,
 * which is why a card with a wrong `Skill` in content can end up without a hero.
 */
#include <algorithm>
#include <vector>

#include "base/format.h"
#include "base/numerics.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/defines/content_references.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/definitions/player_build.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "models/fight_consts.h"
#include "roguelike/models/pet_hero_manager.h"

namespace Wallkeep::DuruderuzOdov {

using namespace Models;

namespace {

std::shared_ptr<const SkillCardDefine> RequireCard(const SkillCardLevelDefine& levelDefine) {
    auto card = levelDefine.GetSkillCardDefine();
    Require(card, "The level's skill card");
    return card;
}

PetHero& Teach(PetHero& hero, const SkillCardLevelDefine& levelDefine) {
    // Asked before `Add`, which would make the answer true for a first card. The hero is thus
    // already visible when handlers hear of the card.
    if (!hero.HasSkillCard()) {
        hero.SetVisible(true);
    }
    hero.GetSkillCardItemManager().Add(levelDefine.Name);
    return hero;
}

// Runs `count` on the cards of each hero. The sum stops at the limit of int instead of wrapping,
// and is 0 without heroes.
template <class Count>
int SumOver(const std::vector<PetHero*>& heroes, Count count) {
    int sum = 0;
    for (const PetHero* hero : heroes) {
        sum = SaturatingAdd(sum, count(hero->GetSkillCardItemManager()));
    }
    return sum;
}

/// Why a card finds no hero: the card whose `Skill` is the mistake, and what is wrong with it.
struct MissingLearner {
    // A view of the definition's name, valid as long as that definition; `Message` owns its text.
    std::string_view Card;
    std::string Message;
};

/// Why `card` finds no hero once every hero holds a card: the cards of one skill share a hero, so a
/// card that names no skill, or another skill than its base card, takes a hero of its own.
MissingLearner DescribeMissingLearner(const std::vector<PetHero*>& heroes,
                                      const SkillCardDefine& card) {
    constexpr std::string_view FileName = "SkillCardDefines.json";
    // The tests go from the card itself to its base card and then to the cards already held, and
    // the first mistake found is the one reported.
    if (card.Skill.empty()) {
        return {card.Name, Format("{0}: {1}.Skill: the card names no skill, so it shares no hero",
                                  FileName, ShownName{card.Name})};
    }
    // The hero of a base card holds the base card's skill.
    if (const auto base = card.GetBaseSkillCardDefine(); base && base->Skill != card.Skill) {
        if (base->Skill.empty()) {
            return {base->Name,
                    Format("{0}: {1}.Skill: the base card of '{2}' names no skill, so its cards "
                           "share no hero",
                           FileName, ShownName{base->Name}, ShownName{card.Name})};
        }
        return {card.Name, Format("{0}: {1}.Skill: '{2}' is not the skill of its base card '{3}', "
                                  "so the card shares no hero with it",
                                  FileName, ShownName{card.Name}, ShownName{card.Skill},
                                  ShownName{base->Name})};
    }
    // Looks for a hero taken up by a card that gave it no skill. `GetBySkill` cannot match such an
    // item, so the hero is neither free nor shared.
    for (const PetHero* hero : heroes) {
        for (const auto& item : hero->GetSkillCardItemManager().GetItems()) {
            const auto held = item->BaseLevelDefine && !item->GetSkill()
                                  ? item->BaseLevelDefine->GetSkillCardDefine()
                                  : nullptr;
            if (held) {
                return {held->Name,
                        Format("{0}: {1}.Skill: '{2}' gives the card's hero no skill, "
                               "so no other card shares that hero",
                               FileName, ShownName{held->Name}, ShownName{held->Skill})};
            }
        }
    }
    // No mistake was found elsewhere, so the message names the card that was offered.
    return {card.Name, Format("{0}: {1}.Skill: every hero holds a card of another skill than '{2}'",
                              FileName, ShownName{card.Name}, ShownName{card.Skill})};
}

} // namespace

PetHero* PetHeroManager::UseSkillCard(const SkillCardLevelDefine& levelDefine) {
    const auto card = RequireCard(levelDefine);
    switch (card->Type) {
        case SkillCardType::Weapon:
            return &UseWeaponSkillCard(levelDefine);
        case SkillCardType::Normal:
            return &UseNoramlSkillCard(levelDefine, *card);
        default:
            return nullptr;
    }
}

PetHero& PetHeroManager::UseWeaponSkillCard(const SkillCardLevelDefine& levelDefine) {
    // The list is empty after `Clean`; the main hero is then made anew and readied at index 0.
    return Teach(_petHeroes.empty() ? InitLateHero(AddHeroPet()) : *_petHeroes.front(),
                 levelDefine);
}

PetHero& PetHeroManager::UseNoramlSkillCard(const SkillCardLevelDefine& levelDefine,
                                            const SkillCardDefine& card) {
    return Teach(ChooseLearner(card), levelDefine);
}

// Tries the hero that has the card's skill, then the first without a card, then a new support
// hero, and last the end of the list. The order matters: were a free hero asked first, a second
// card of one skill would be spread over two heroes.
PetHero& PetHeroManager::ChooseLearner(const SkillCardDefine& card) {
    const std::string_view skill = card.Skill;
    for (PetHero* hero : _petHeroes) {
        if (hero->GetSkillCardItemManager().GetBySkill(skill)) {
            return *hero;
        }
    }
    // Goes in list order, so a main hero without a card is chosen before the support heroes.
    for (PetHero* hero : _petHeroes) {
        if (!hero->HasSkillCard()) {
            return *hero;
        }
    }
    // The main hero is not counted. With two support heroes the count is 2, which is also the
    // index of the next equip slot to fill.
    const auto supportCount = std::ssize(_petHeroes) - 1;
    if (supportCount < std::ssize(FightConsts::EquipPetSlotIndexes)) {
        return InitLateHero(AddEquipPet(At(FightConsts::EquipPetSlotIndexes, supportCount)));
    }
    // Each card that meets the mistake would say it again: the run says it once.
    const MissingLearner missing = DescribeMissingLearner(_petHeroes, card);
    if (_saidMissingLearners.emplace(missing.Card).second) {
        SayContentErrorOnce("基础技能卡超过了最大可习得数量: {0}", missing.Message);
    }
    // The last hero is offered the card although it already holds one of another skill.
    return *_petHeroes.back();
}

void PetHeroManager::ClearAllSkillCards() {
    // A copy, since a handler may end the run.
    for (PetHero* hero : std::vector(_petHeroes)) {
        hero->GetSkillCardItemManager().Clear();
        // The main hero stays visible; a support hero is hidden until `Teach` gives it a card
        // again.
        if (AppCore::RequirePetDefine(hero->GetPet())->Type == PetType::Equip) {
            hero->SetVisible(false);
        }
        // Looked up after the cards are cleared, since a handler may have destroyed the actor by
        // then.
        if (Actor* actor = hero->TryGetActor()) {
            actor->GetCharacters().SetCurrentMagic(0.0f);
        }
    }
    // Raised once, after the whole list has been dealt with.
    OnClearAllSkillCardsNotify(*this);
}

SkillCardItemManager* PetHeroManager::GetSkillCardItemManager(const Actor& actor) const {
    for (PetHero* hero : _petHeroes) {
        // Compares addresses. A destroyed actor gives null, which matches no reference.
        if (hero->TryGetActor() == &actor) {
            return &hero->GetSkillCardItemManager();
        }
    }
    return nullptr;
}

std::shared_ptr<SkillCardItem> PetHeroManager::GetSkillCardItem(
    const SkillCardLevelDefine& levelDefine) const {
    const auto card = RequireCard(levelDefine);
    for (const PetHero* hero : _petHeroes) {
        // Matches the skill and not the card, so another card of the same skill finds the same
        // item.
        if (auto item = hero->GetSkillCardItemManager().GetBySkill(card->Skill)) {
            return item;
        }
    }
    return nullptr;
}

bool PetHeroManager::CardIsAdded(const SkillCardLevelDefine& levelDefine) const {
    // Compares addresses, so an equal copy of a level definition would not be found.
    const auto isThatLevel = [&](const auto& held) { return held.get() == &levelDefine; };
    for (const PetHero* hero : _petHeroes) {
        for (const auto& item : hero->GetSkillCardItemManager().GetItems()) {
            if (std::ranges::any_of(item->GetLevelDefines(), isThatLevel)) {
                return true;
            }
        }
    }
    return false;
}

int PetHeroManager::GetAllPetsSkillCardItemCount() const {
    return SumOver(_petHeroes, [](const auto& cards) { return cards.GetCount(); });
}

int PetHeroManager::GetAllPetsMaxSkillCardItemLevel() const {
    return SumOver(_petHeroes, [](const auto& cards) { return cards.GetTotalLevels(); });
}

int PetHeroManager::GetAllSpellSkillsCount(AppCore::SpellType spellType) const {
    return SumOver(_petHeroes,
                   [&](const auto& cards) { return cards.GetAllSpellSkillsCount(spellType); });
}

// The highest total of a single hero, not the sum: for totals of 3, 5 and 0 it is 5, where
// `GetAllPetsMaxSkillCardItemLevel` gives 8.
int PetHeroManager::GetMaxLevel() const {
    int maxLevel = 0;
    for (const PetHero* hero : _petHeroes) {
        maxLevel = std::max(maxLevel, hero->GetSkillCardItemManager().GetTotalLevels());
    }
    return maxLevel;
}

int PetHeroManager::GetAPoolWeightEffect(int weight) const {
    // The shares are added unrounded and rounded once at the end. Three cards with a factor of 0.4
    // at weight 1 make 1.2, so 1; rounding each would give 0.
    double sum = 0.0;
    for (const PetHero* hero : _petHeroes) {
        for (const auto& item : hero->GetSkillCardItemManager().GetItems()) {
            const auto card = RequireCard(Require(item->BaseLevelDefine, "The card's base level"));
            sum += card->APoolWeightFactor * static_cast<float>(weight);
        }
    }
    return SaturatingRoundTo(sum);
}

PetHero* PetHeroManager::GetLevelMaxUniqueSupportHero(int exclusiveMinLevel) const {
    // Starts at 1 to pass over the main hero, and turns the exclusive bound into an inclusive one:
    // above 3 means at least 4. The addition saturates, so the largest int does not wrap to a
    // negative bound.
    return GetUniqueHero(1, SaturatingAdd(exclusiveMinLevel, 1));
}

// `minLevel` rises to the best level so far, and `count` tells how many heroes share it. Levels 2,
// 5, 5 and 3 end with a count of 2, so null; 2, 5 and 3 give the hero with 5.
PetHero* PetHeroManager::GetUniqueHero(int startIndex, int minLevel) const {
    PetHero* candidate = nullptr;
    int count = 0;
    for (int index = startIndex; index < std::ssize(_petHeroes); ++index) {
        PetHero* hero = _petHeroes[index];
        const int level = hero->GetSkillCardItemManager().GetTotalLevels();
        // Without the card check, heroes with no card would pass a bound of 0.
        if (hero->HasSkillCard() && level >= minLevel) {
            // A higher level starts the count again, an equal one adds to it. A first level equal
            // to the given bound counts 0 + 1 = 1, so it can still win.
            count = level > minLevel ? 1 : count + 1;
            candidate = hero;
            minLevel = level;
        }
    }
    return count == 1 ? candidate : nullptr;
}

} // namespace Wallkeep::DuruderuzOdov
