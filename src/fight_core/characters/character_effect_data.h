#pragma once

#include <string>
#include <string_view>

#include "base/codec.h"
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

/// Reads the record by its field table, and refuses an effect that adds more darts to a volley
/// than a volley can make: its work would grow with the number.
template <>
struct Wallkeep::Codec<Wallkeep::AppCore::CharacterEffectData> {
    static void Read(const ValueReader& reader, AppCore::CharacterEffectData& effect);
    static void Write(ValueWriter& writer, const AppCore::CharacterEffectData& effect);
};
