#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/defines/define.h"
#include "models/fwd.h"
#include "models/item_enums.h"

namespace Wallkeep::Models {

/// The card that a weapon gives at one quality level.
struct WeaponSkillCard {
    int QualityLevel = 0;
    std::string SkillCard;

    std::shared_ptr<const SkillCardDefine> GetSkillCardDefine() const;

    static void DescribeFields(FieldTable<WeaponSkillCard>& fields);
};

/// A kind of pet. The fight core derives the class that has a file.
struct CustomPetDefine : Define {
    std::string SpriteAtlas;
    std::string Icon;
    std::string BigIcon;
    PetType Type{};
    bool IsEmpty = false;
    /// The slot that this kind goes into, one of `FightConsts::PetSlotIndexes`.
    int SlotIndex = 0;
    PetRarity Rarity{};
    int Order = 0;
    std::vector<WeaponSkillCard> WeaponSkillCards;
    std::string VideoRes;

    /// The first entry of that level, or null.
    const WeaponSkillCard* GetWeaponSkillCard(int qualityLevel) const;
    std::shared_ptr<const SkillCardDefine> GetWeaponSkillCardDefine(int qualityLevel) const;

    int GetSlotIndex() const { return SlotIndex; }
    /// Throws `InvalidDataException` for an index that is no pet slot.
    void SetSlotIndex(int slotIndex);

    static void DescribeFields(FieldTable<CustomPetDefine>& fields);
};

} // namespace Wallkeep::Models
