/*
 * Lists the elements that the spell-type executors strengthen, and turns each into the character
 * type that replaces an effect's own.
 */
#pragma once

#include <array>

#include "fight_core/actors/damage_type.h"
#include "models/character_type.h"

namespace Wallkeep::DuruderuzOdov::SkillSpellTypeHepler {

// An element added here needs its own case below, or the executor for absent elements would hand
// out its effects as `Undefined`.
inline constexpr std::array AllSpellTypes{AppCore::SpellType::Fire, AppCore::SpellType::Ice,
                                          AppCore::SpellType::Electric};

/// The damage factor of that element; `Undefined` for anything else.
constexpr Models::CharacterType SpellType2CharacterType(AppCore::SpellType spellType) {
    switch (spellType) {
        case AppCore::SpellType::Fire:
            return Models::CharacterType::FireDamageFactor;
        case AppCore::SpellType::Ice:
            return Models::CharacterType::IceDamageFactor;
        case AppCore::SpellType::Electric:
            return Models::CharacterType::ElectricDamageFactor;
        default:
            return Models::CharacterType::Undefined;
    }
}

} // namespace Wallkeep::DuruderuzOdov::SkillSpellTypeHepler
