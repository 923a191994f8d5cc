/*
 * Fixes the numbering of pet slots and stone slots for fights, with range checks for the stone
 * indexes.
 */
#pragma once

#include <array>
#include <string_view>

namespace Wallkeep::Models::FightConsts {

inline constexpr std::string_view UniversalStoneDefineName = "Stone_Universal";

inline constexpr int WeaponPetSlotIndex = 0;
inline constexpr int HeroPetSlotIndex = 20;
/// The pet in this slot becomes the city wall.
inline constexpr int VehiclePetSlotIndex = 30;

// Repeats the named weapon, hero and vehicle indexes as literals, so renumbering a slot means
// changing both.
inline constexpr std::array PetSlotIndexes{0, 1, 2, 3, 4, 20, 30};
inline constexpr std::array EquipPetSlotIndexes{1, 2, 3, 4};
inline constexpr std::array WeaponEquipPetSlotIndexes{0, 1, 2, 3, 4};

inline constexpr int StoneSuitCount = 3;
inline constexpr int StoneSlotCount = 4;

// Counts from zero: 2 is the last valid suit, while 3 is valid just as a slot.
constexpr bool CheckValidStoneSuitIndex(int index) {
    return index >= 0 && index < StoneSuitCount;
}

constexpr bool CheckValidStoneSlotIndex(int index) {
    return index >= 0 && index < StoneSlotCount;
}

} // namespace Wallkeep::Models::FightConsts
