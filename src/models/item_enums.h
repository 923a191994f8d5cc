/*
 * Numbers the kinds and grades of pets, skill cards, stones and curios, and registers the
 * enumerator names through a macro after each enum. The macro repeats the enumerators, so a new
 * one has to be added in both places.
 */
#pragma once

#include "base/enums.h"

namespace Wallkeep::Models {

// The kinds and grades of what a player owns.

/// The colour of a pet's quality level, from the lowest to the highest.
enum class QualityType {
    White = 0,
    Green = 1,
    Blue = 2,
    Purple = 3,
    Orange = 4,
    Red = 5,
};
WALLKEEP_ENUM(QualityType, White, Green, Blue, Purple, Orange, Red);

enum class SkillCardType {
    Normal = 0,
    Event = 1,
    Weapon = 2,
};
WALLKEEP_ENUM(SkillCardType, Normal, Event, Weapon);

// Colours are numbered per enum: `Blue` is 0 here and in `CurioQualityType` but 2 in
// `QualityType`, so convert by name and not by casting the number.
enum class SkillCardQualityType {
    Blue = 0,
    Purple = 1,
    Golden = 2,
};
WALLKEEP_ENUM(SkillCardQualityType, Blue, Purple, Golden);

enum class StoneRarity {
    Normal = 0,
    Rare = 1,
    SuperRare = 2,
    SuperiorSuperRare = 3,
};
WALLKEEP_ENUM(StoneRarity, Normal, Rare, SuperRare, SuperiorSuperRare);

enum class CurioQualityType {
    Blue = 0,
    Purple = 1,
    Orange = 2,
    Red = 3,
};
WALLKEEP_ENUM(CurioQualityType, Blue, Purple, Orange, Red);

// Zero means no type here, whereas a zeroed `PetRarity` is already a real grade, `Normal`.
enum class PetType {
    None = 0,
    Weapon = 1,
    Equip = 2,
    Hero = 3,
    Vehicle = 4,
    Stuff = 5,
};
WALLKEEP_ENUM(PetType, None, Weapon, Equip, Hero, Vehicle, Stuff);

enum class PetRarity {
    Normal = 0,
    Rare = 1,
    SuperRare = 2,
    SuperiorSuperRare = 3,
};
WALLKEEP_ENUM(PetRarity, Normal, Rare, SuperRare, SuperiorSuperRare);

enum class PetComposeMode {
    None = 0,
    SameSlot = 1,
    Self = 2,
    SelfTypeLevel = 3,
};
WALLKEEP_ENUM(PetComposeMode, None, SameSlot, Self, SelfTypeLevel);

} // namespace Wallkeep::Models
