#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Wallkeep {

template <class T>
class FieldTable;

namespace Engine {

/// A sheet with one sprite for each of a few characters: `{"Characters": "0123456789.KMB"}`.
class SpriteFont {
public:
    static void DescribeFields(FieldTable<SpriteFont>& fields);

    SpriteFont() = default;
    explicit SpriteFont(std::string_view characters) { SetCharacters(characters); }

    /// In the order of the sheet's cells, one for each UTF-16 unit.
    std::string GetCharacters() const;
    void SetCharacters(std::string_view characters);

    /// The index of the character's cell.
    std::optional<int> FindGlyph(char16_t code) const;

private:
    std::u16string _characters;
};

} // namespace Engine

} // namespace Wallkeep
