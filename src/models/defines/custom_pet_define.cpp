/*
 * Finds the skill card that a weapon gives at a quality level, and keeps a pet's type and slot
 * index consistent. Card lookups go from the quality level to an entry, then by name through
 * `DefineManager`. Both setters end in `CheckSlot`, and the field table uses these setters, so
 * loaded values are checked as well.
 */
#include "models/defines/custom_pet_define.h"

#include <algorithm>

#include "base/exception.h"
#include "base/format.h"
#include "base/record.h"
#include "common/defines/define_manager.h"
#include "models/defines/skill_card_define.h"
#include "models/fight_consts.h"

namespace Wallkeep::Models {

std::shared_ptr<const SkillCardDefine> WeaponSkillCard::GetSkillCardDefine() const {
    return DefineManager::Instance().GetDefine<SkillCardDefine>(SkillCard);
}

const WeaponSkillCard* CustomPetDefine::GetWeaponSkillCard(int qualityLevel) const {
    // Needs an exact match: with entries for levels 1 and 3, level 2 gives null rather than the
    // card of level 1. The result points into `WeaponSkillCards` and is valid only while that
    // vector is unchanged.
    const auto found =
        std::ranges::find(WeaponSkillCards, qualityLevel, &WeaponSkillCard::QualityLevel);
    return found != WeaponSkillCards.end() ? &*found : nullptr;
}

std::shared_ptr<const SkillCardDefine> CustomPetDefine::GetWeaponSkillCardDefine(
    int qualityLevel) const {
    const WeaponSkillCard* card = GetWeaponSkillCard(qualityLevel);
    // Null here means that the pet has no entry for this level; an entry's own lookup is by card
    // name.
    return card ? card->GetSkillCardDefine() : nullptr;
}

bool CustomPetDefine::GoesIntoSlot(PetType type) {
    return type == PetType::Weapon || type == PetType::Equip || type == PetType::Hero ||
           type == PetType::Vehicle;
}

void CustomPetDefine::SetType(PetType type) {
    Type = type;
    // The check reads the members, so the assignment has to come first. When it throws, the new
    // value is already stored.
    CheckSlot();
}

void CustomPetDefine::SetSlotIndex(int slotIndex) {
    SlotIndex = slotIndex;
    CheckSlot();
}

// A pet of another slot would find neither its slot nor its stone suit in a run. The two fields
// come in either order: the check runs when each is set.
void CustomPetDefine::CheckSlot() const {
    const auto& slots = FightConsts::PetSlotIndexes;
    // A type that goes into no slot passes with any index.
    if (!GoesIntoSlot(Type) || std::ranges::find(slots, SlotIndex) != slots.end()) {
        return;
    }
    std::string known;
    for (const int slot : slots) {
        // The separator goes before every slot but the first, so slots 1 and 2 would read "1, 2".
        known += Format(known.empty() ? "{0}" : ", {0}", slot);
    }
    throw InvalidDataException(
        Format("{0} is no pet slot; the pet slots are {1}, and a pet of the type {2} goes into one",
               SlotIndex, known, EnumName(Type)));
}

void WeaponSkillCard::DescribeFields(FieldTable<WeaponSkillCard>& fields) {
    WALLKEEP_FIELD(fields, QualityLevel);
    WALLKEEP_FIELD(fields, SkillCard);
}

void CustomPetDefine::DescribeFields(FieldTable<CustomPetDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, SpriteAtlas);
    WALLKEEP_FIELD(fields, Icon);
    WALLKEEP_FIELD(fields, BigIcon);
    // Bound through the accessors rather than to the member, as is `SlotIndex` below; a direct
    // binding would bypass `CheckSlot`.
    fields.Property<&CustomPetDefine::GetType, &CustomPetDefine::SetType>("Type");
    WALLKEEP_FIELD(fields, IsEmpty);
    fields.Property<&CustomPetDefine::GetSlotIndex, &CustomPetDefine::SetSlotIndex>("SlotIndex");
    WALLKEEP_FIELD(fields, Rarity);
    WALLKEEP_FIELD(fields, Order);
    WALLKEEP_FIELD(fields, WeaponSkillCards);
    WALLKEEP_FIELD(fields, VideoRes);
}

} // namespace Wallkeep::Models
