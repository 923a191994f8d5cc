#include "platform/engine/sprite_font.h"

#include "base/record.h"
#include "base/text.h"

namespace Wallkeep::Engine {

void SpriteFont::DescribeFields(FieldTable<SpriteFont>& fields) {
    WALLKEEP_PROPERTY(fields, Characters);
}

std::string SpriteFont::GetCharacters() const {
    return ToUtf8(_characters);
}

void SpriteFont::SetCharacters(std::string_view characters) {
    _characters = ToUtf16(characters);
}

std::optional<int> SpriteFont::FindGlyph(char16_t code) const {
    const std::size_t cell = _characters.find(code);
    return cell != _characters.npos ? std::optional(static_cast<int>(cell)) : std::nullopt;
}

} // namespace Wallkeep::Engine
