/*
 * Answers questions about skill-card content: which cards stand behind each base card, which
 * weapon card a player's pet brings, why that card was not drawn, and which define is a given
 * level of a card. Gaps in content come back as null or as text for the caller, and
 * FindLevelDefine also writes an error line. DescribeUndrawableWeaponCard follows the same path as
 * GetWeapenBaseSkillCard one step at a time, so a change to that lookup concerns both. The
 * functions keep no state of their own.
 */
#include "roguelike/skill_card_lottery/skill_card_helper.h"

#include <set>

#include "base/checks.h"
#include "base/enums.h"
#include "base/format.h"
#include "base/numerics.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/defines/content_references.h"
#include "common/defines/define_manager.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/definitions/player_extensions.h"
#include "fight_core/definitions/skill_card_define_extensions.h"
#include "models/fight_consts.h"
#include "models/player/player.h"
#include "roguelike/game_logic/game_config_property_manager.h"

namespace Wallkeep::DuruderuzOdov {

SkillCardHelper::CardGroups SkillCardHelper::GetAllSkillCardsGroup(
    std::string_view excludeSkillCardLottery) {
    CardGroups groups;
    // Members are collected first and placed after the walk, since a card may come before its base
    // card in the file.
    std::vector<std::shared_ptr<const SkillCardDefine>> members;
    DefineManager::Instance().ForeachDefines<SkillCardDefine>([&](const SkillCardDefine& card) {
        if (card.Type == Models::SkillCardType::Normal ||
            card.Type == Models::SkillCardType::Weapon) {
            if (card.IsBase) {
                // The base card is only the key and is not in its own list. A base card without
                // other cards still gets an entry, with an empty list.
                groups.try_emplace(card.Name);
            } else {
                members.push_back(ShareDefine(card));
            }
        }
        return true;
    });

    // The exclusion applies to members alone. If base card X has members X1 and X2 and the scheme
    // lists X and X1, the result still has the group X, holding X2.
    std::set<std::string> excluded;
    if (!excludeSkillCardLottery.empty()) {
        AppCore::FightCoreHelper::ForeachItemsProbability(
            excludeSkillCardLottery, [&](std::string_view name, int) { excluded.emplace(name); });
    }

    for (const auto& card : members) {
        // Uses find, so a member whose BaseSkillCard matches no collected base card is dropped and
        // does not start a group of its own.
        const auto group = groups.find(card->BaseSkillCard);
        if (group != groups.end() && !excluded.contains(card->Name)) {
            group->second.push_back(card);
        }
    }
    return groups;
}

std::shared_ptr<const SkillCardDefine> SkillCardHelper::GetWeapenBaseSkillCard(
    const IPlayer& player) {
    // Each step may find nothing: no slot, no pet in it, no define for the pet. The null is
    // carried on to the result without an error line; the reason can be had from
    // DescribeUndrawableWeaponCard.
    const auto slot = player.GetPetSlotByIndex(Models::FightConsts::WeaponPetSlotIndex);
    const Models::Pet* pet = slot ? player.GetPets().TryGetValue(slot->GetId()) : nullptr;
    const auto petDefine = pet ? AppCore::PetExtensions::GetDefine(*pet) : nullptr;
    return petDefine ? petDefine->GetWeaponSkillCardDefine(pet->GetQualityLevel()) : nullptr;
}

namespace {

/// What in the card's own defines keeps it out of the draw of the first weapon card: it must be a
/// weapon card, a base card, and have a first level that is its own. Empty when nothing does.
std::string DescribeUnofferedWeaponCard(const SkillCardDefine& card, std::string_view petName) {
    // The first mismatch is the one reported, so a card with a wrong type and no levels is
    // described by its type alone.
    if (card.Type != Models::SkillCardType::Weapon) {
        return Format(
            "SkillCardDefines.json: {0}.Type: {1}, so the weapon card of `{2}` is drawn as no "
            "weapon card.",
            ShownName{card.Name}, EnumName(card.Type), ShownName{petName});
    }
    if (!card.IsBase) {
        return Format(
            "SkillCardDefines.json: {0}.IsBase: false, so the weapon card of `{1}` is no base card "
            "and the first draw leaves it out.",
            ShownName{card.Name}, ShownName{petName});
    }
    if (card.Levels.empty()) {
        return Format(
            "SkillCardDefines.json: {0}.Levels is empty, so the weapon card of `{1}` has "
            "no level to draw.",
            ShownName{card.Name}, ShownName{petName});
    }
    const auto level = AppCore::SkillCardDefineExtensions::GetLevelDefine(card, 0);
    if (level && level->SkillCard != card.Name) {
        return Format(
            "SkillCardLevelDefines.json: {0}.SkillCard: `{1}`, not `{2}`, so the first level of "
            "the weapon card of `{3}` belongs to another card.",
            ShownName{level->Name}, ShownName{level->SkillCard}, ShownName{card.Name},
            ShownName{petName});
    }
    return {};
}

} // namespace

// Goes from the outside in: slot, pet, pet define, card for the quality, the card's own fields,
// then the weights. The first cause found ends the search. The order matters, because later steps
// dereference what earlier ones have shown to exist.
std::string SkillCardHelper::DescribeUndrawableWeaponCard(const IPlayer& player,
                                                          const GameConfigPropertyManager& config,
                                                          const PetHeroManager& petHeroManager) {
    constexpr int WeaponSlot = Models::FightConsts::WeaponPetSlotIndex;
    const auto slot = player.GetPetSlotByIndex(WeaponSlot);
    const Models::Pet* pet = slot ? player.GetPets().TryGetValue(slot->GetId()) : nullptr;
    if (!pet) {
        return Format("The player has no pet in the weapon slot {0}.", WeaponSlot);
    }
    // Read from the pet and not from its define, because the message below needs the name just
    // when the define is missing.
    const std::string petName = pet->GetDefineName().value_or("");
    const ContentReferences& references = ContentReferences::Instance();
    const auto petDefine = AppCore::PetExtensions::GetDefine(*pet);
    if (!petDefine) {
        // An empty result here means that the name was already reported, not that the card can be
        // drawn.
        return references.WasReported(petName)
                   ? std::string()
                   : Format("PetDefines.json has no `{0}`, the player's weapon pet.", petName);
    }

    const int qualityLevel = pet->GetQualityLevel();
    const Models::WeaponSkillCard* weapon = petDefine->GetWeaponSkillCard(qualityLevel);
    if (!weapon) {
        // Lists what the pet does have, to show the gap beside it. Cards P for quality 1 and Q for
        // quality 3 become "P at 1, Q at 3"; the first entry goes without the comma because the
        // text is still empty.
        std::string cards;
        for (const Models::WeaponSkillCard& card : petDefine->WeaponSkillCards) {
            cards += Format(cards.empty() ? "{0} at {1}" : ", {0} at {1}", card.SkillCard,
                            card.QualityLevel);
        }
        return Format(
            "PetDefines.json: {0}.WeaponSkillCards: none is for the weapon pet's "
            "quality level {1}, so none can be drawn (the cards: {2}).",
            petName, qualityLevel, cards.empty() ? "none" : cards);
    }
    const auto card = weapon->GetSkillCardDefine();
    if (!card) {
        return references.WasReported(weapon->SkillCard, typeid(SkillCardDefine))
                   ? std::string()
                   : Format(
                         "PetDefines.json: {0}.WeaponSkillCards: SkillCardDefines.json has no "
                         "`{1}`.",
                         petName, weapon->SkillCard);
    }

    if (std::string cause = DescribeUnofferedWeaponCard(*card, petName); !cause.empty()) {
        return cause;
    }

    // The weapon card is a new card, and so in pool "B", whose weight is what pool "A" leaves.
    const int total = config.GetABCardPoolsTotalWeight();
    // The same test that ChoosePool makes for its base pool. A total of 100 with 100 taken by pool
    // "A" leaves 0 and is reported; with 70 taken, 30 remain and the search goes on. The
    // saturating subtraction keeps extreme weights from wrapping round to the other sign.
    if (SaturatingSubtract(total, config.GetAPoolWeight(petHeroManager)) <= 0) {
        return Format(
            "DrawSkillCardMisc.json: [0].ABCardPoolsTotalWeight: {0} leaves the new "
            "cards no weight, so the weapon card `{1}` of `{2}` cannot be drawn.",
            total, card->Name, petName);
    }
    // Asked for without multiples, so a quality favoured by an event card plays no part. A quality
    // that is absent from the table is treated like one with weight 0.
    const QualityWeights weights = config.GetCardQualityWeight({});
    const auto quality = weights.find(card->QualityType);
    if (quality == weights.end() || quality->second < 1) {
        return Format(
            "DrawSkillCardMisc.json: [0].QualityBaseWeights: {0}, the quality of the "
            "weapon card `{1}` of `{2}`, has no weight above 0.",
            EnumName(card->QualityType), card->Name, petName);
    }
    // Written as a negation so that NaN is caught too: it fails every comparison, and a plain test
    // for <= 0 would let it through.
    if (!(card->WeightFactor > 0.0f)) {
        return Format(
            "SkillCardDefines.json: {0}.WeightFactor: {1} leaves the weapon card of `{2}` "
            "no weight.",
            card->Name, card->WeightFactor, petName);
    }
    // Reached only when the checks above found nothing. What is left depends on the state of the
    // run, so the text names the possible causes without choosing one.
    return Format(
        "PetDefines.json: {0}.WeaponSkillCards: the weapon card `{1}` at quality level "
        "{2} could not be drawn, though its weights allow it: a filter of the draw or the heroes' "
        "full skill slots left it out.",
        petName, card->Name, qualityLevel);
}

// Tells three gaps apart, since each is mended in a different place: the card is unknown, the
// level is outside the card's list, or the list names a level define that does not exist.
std::shared_ptr<const SkillCardLevelDefine> SkillCardHelper::FindLevelDefine(
    std::string_view cardName, int level) {
    const auto card = DefineManager::Instance().GetDefine<SkillCardDefine>(cardName);
    if (!card) {
        SayContentErrorOnce(
            "The skill card `{0}` has no level {1}: SkillCardDefines.json has no `{0}`.",
            ShownName{cardName}, level);
        return nullptr;
    }
    // Both ends are allowed. For a card whose highest level is 2, levels 0 to 2 pass while -1 and
    // 3 are refused. An empty list has its own message, as it has no range to quote.
    if (level < SkillCardDefine::MinLevel || level > card->GetMaxLevel()) {
        SayContentErrorOnce(card->Levels.empty()
                                ? "The skill card `{0}` has no level {1}: "
                                  "SkillCardDefines.json: {0}.Levels is empty."
                                : "The skill card `{0}` has no level {1}: "
                                  "SkillCardDefines.json: {0}.Levels holds 0 to {2}.",
                            ShownName{cardName}, level, card->GetMaxLevel());
        return nullptr;
    }
    auto levelDefine = AppCore::SkillCardDefineExtensions::GetLevelDefine(*card, level);
    // There is no return in this branch: levelDefine is already null and is handed back below.
    if (!levelDefine) {
        SayContentErrorOnce(
            "The skill card `{0}` has no level {1}: SkillCardDefines.json: {0}.Levels[{1}] is "
            "`{2}`, which SkillCardLevelDefines.json lacks.",
            ShownName{cardName}, level, ShownName{At(card->Levels, level)});
    }
    return levelDefine;
}

} // namespace Wallkeep::DuruderuzOdov
