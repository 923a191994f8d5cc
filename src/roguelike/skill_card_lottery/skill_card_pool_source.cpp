/*
 * Collects the card levels that a run starts with, either from the player's records or from a drop
 * scheme. Both constructors do all the work: they add their own cards first and the weapon's group
 * last, through the shared helpers of the base class, and afterwards the list is only read.
 */
#include "roguelike/skill_card_lottery/skill_card_pool_source.h"

#include <span>
#include <utility>

#include "fight_core/controllers/fight_core_helper.h"
#include "models/defines/skill_card_define.h"
#include "models/player/player.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

// The span points into `groups`, which must outlive it. An unknown base card gives an empty span,
// so callers can loop without a check.
std::span<const std::shared_ptr<const SkillCardDefine>> GetGroup(
    const SkillCardHelper::CardGroups& groups, std::string_view baseCardName) {
    const auto found = groups.find(baseCardName);
    if (found == groups.end()) {
        return {};
    }
    return found->second;
}

} // namespace

void ISkillCardPoolSource::Add(std::string_view cardName, int level) {
    if (auto levelDefine = SkillCardHelper::FindLevelDefine(cardName, level)) {
        _levelDefines.push_back(std::move(levelDefine));
    }
}

void ISkillCardPoolSource::AddWeaponGroup(const IPlayer& player,
                                          const SkillCardHelper::CardGroups& groups) {
    if (const auto weaponCard = SkillCardHelper::GetWeapenBaseSkillCard(player)) {
        for (const auto& card : GetGroup(groups, weaponCard->Name)) {
            Add(card->Name, 0);
        }
    }
}

PlayerBagSkillCardPoolSource::PlayerBagSkillCardPoolSource(const IPlayer& player) {
    for (const auto& record : player.GetSkillCardRecords().GetValues()) {
        Add(record->GetDefineName().value_or(""), record->GetLevel());
    }
    // The groups only need to live until this call returns, since `Add` looks up each level by
    // name.
    AddWeaponGroup(player, SkillCardHelper::GetAllSkillCardsGroup({}));
}

DeadmanSkillCardPoolSource::DeadmanSkillCardPoolSource(const IPlayer& player,
                                                       std::string_view skillCardLottery,
                                                       std::string_view excludeSkillCardLottery) {
    const auto groups = SkillCardHelper::GetAllSkillCardsGroup(excludeSkillCardLottery);
    AppCore::FightCoreHelper::ForeachItemsProbability(
        skillCardLottery, [&](std::string_view baseCardName, int) {
            for (const auto& card : GetGroup(groups, baseCardName)) {
                // A listed card that the player doesn't own still joins, at level 0.
                const auto* record = player.GetSkillCardRecords().TryGetValue(card->Name);
                Add(card->Name, record ? record->GetLevel() : 0);
            }
        });
    // The weapon's group comes from the same `groups`, so one that is missing there adds nothing
    // here either.
    AddWeaponGroup(player, groups);
}

} // namespace Wallkeep::DuruderuzOdov
