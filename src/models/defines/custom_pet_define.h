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
    /// The slot that this kind goes into, one of `FightConsts::PetSlotIndexes` for a type that
    /// `GoesIntoSlot`; any number for another.
    int SlotIndex = 0;
    PetRarity Rarity{};
    int Order = 0;
    std::vector<WeaponSkillCard> WeaponSkillCards;
    std::string VideoRes;

    /// The first entry of that level, or null.
    const WeaponSkillCard* GetWeaponSkillCard(int qualityLevel) const;
    std::shared_ptr<const SkillCardDefine> GetWeaponSkillCardDefine(int qualityLevel) const;

    /// Weapons, equipment, heroes and vehicles go into a pet slot; stuff and none do not.
    static bool GoesIntoSlot(PetType type);

    // The setters throw `InvalidDataException` for a type that goes into a slot with an index
    // that is no pet slot.
    PetType GetType() const { return Type; }
    void SetType(PetType type);
    int GetSlotIndex() const { return SlotIndex; }
    void SetSlotIndex(int slotIndex);

    static void DescribeFields(FieldTable<CustomPetDefine>& fields);

private:
    void CheckSlot() const;
};

} // namespace Wallkeep::Models
