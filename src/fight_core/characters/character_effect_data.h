#pragma once

#include <string>
#include <string_view>

#include "models/character_type.h"
#include "models/fwd.h"

namespace Wallkeep::AppCore {

/// The sections of a characteristic that code reads.
namespace CharacterSections {
inline constexpr std::string_view Character = "Character";
inline constexpr std::string_view Card = "Card";
} // namespace CharacterSections

/// One attribute effect, as content describes it.
struct CharacterEffectData {
    /// Empty for the characteristic's default values.
    std::string Section;
    /// Empty counts in every value of the section. "@group" stands for each name of that group; any
    /// other name counts only for the skills and buffs that read by it.
    std::string Name;
    Models::CharacterType Type{};
    float Value = 0.0f;
    Models::CharacterEffectStyle Style{};

    static void DescribeFields(FieldTable<CharacterEffectData>& fields);
};

} // namespace Wallkeep::AppCore
