#include "roguelike/skill_card_lottery/skill_card_helper.h"

#include <set>

#include "common/core/logger.h"
#include "common/defines/define_manager.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/definitions/player_extensions.h"
#include "fight_core/definitions/skill_card_define_extensions.h"
#include "models/fight_consts.h"
#include "models/player/player.h"

namespace Wallkeep::DuruderuzOdov {

SkillCardHelper::CardGroups SkillCardHelper::GetAllSkillCardsGroup(
    std::string_view excludeSkillCardLottery) {
    CardGroups groups;
    std::vector<std::shared_ptr<const SkillCardDefine>> members;
    DefineManager::Instance().ForeachDefines<SkillCardDefine>([&](const SkillCardDefine& card) {
        if (card.Type == Models::SkillCardType::Normal ||
            card.Type == Models::SkillCardType::Weapon) {
            if (card.IsBase) {
                groups.try_emplace(card.Name);
            } else {
                members.push_back(ShareDefine(card));
            }
        }
        return true;
    });

    std::set<std::string> excluded;
    if (!excludeSkillCardLottery.empty()) {
        AppCore::FightCoreHelper::ForeachItemsProbability(
            excludeSkillCardLottery, [&](std::string_view name, int) { excluded.emplace(name); });
    }

    for (const auto& card : members) {
        const auto group = groups.find(card->BaseSkillCard);
        if (group != groups.end() && !excluded.contains(card->Name)) {
            group->second.push_back(card);
        }
    }
    return groups;
}

std::shared_ptr<const SkillCardDefine> SkillCardHelper::GetWeapenBaseSkillCard(
    const IPlayer& player) {
    const auto slot = player.GetPetSlotByIndex(Models::FightConsts::WeaponPetSlotIndex);
    const Models::Pet* pet = slot ? player.GetPets().TryGetValue(slot->GetId()) : nullptr;
    const auto petDefine = pet ? AppCore::PetExtensions::GetDefine(*pet) : nullptr;
    return petDefine ? petDefine->GetWeaponSkillCardDefine(pet->GetQualityLevel()) : nullptr;
}

std::shared_ptr<const SkillCardLevelDefine> SkillCardHelper::FindLevelDefine(
    std::string_view cardName, int level) {
    const auto card = DefineManager::Instance().GetDefine<SkillCardDefine>(cardName);
    if (card && level >= SkillCardDefine::MinLevel && level <= card->GetMaxLevel()) {
        if (auto levelDefine = AppCore::SkillCardDefineExtensions::GetLevelDefine(*card, level)) {
            return levelDefine;
        }
    }
    Logger::Instance().LogError("The skill card `{0}` has no level {1}", cardName, level);
    return nullptr;
}

} // namespace Wallkeep::DuruderuzOdov
