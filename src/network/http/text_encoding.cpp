#include "network/http/text_encoding.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include "base/text.h"

namespace Wallkeep::Network {

namespace {

icu::UnicodeString Read(std::string_view bytes, const char* converter) {
    return {bytes.data(), static_cast<std::int32_t>(bytes.size()), converter};
}

} // namespace

std::optional<TextEncoding> TextEncoding::Find(std::string_view charset) {
    // Only the table of names is asked: ICU would take any other text for the path of a data file.
    UErrorCode status = U_ZERO_ERROR;
    const char* const converter = ucnv_getAlias(std::string(charset).c_str(), 0, &status);
    return converter ? std::optional(TextEncoding(converter)) : std::nullopt;
}

TextEncoding TextEncoding::FromContentType(std::string_view contentType) {
    for (const std::string_view parameter : Split(contentType, ';')) {
        if (const auto sides = Split(parameter, '=');
            sides.size() == 2 && EqualsIgnoreCase(Trim(sides[0]), "charset")) {
            return Find(ReplaceAll(Trim(sides[1]), "\"", "")).value_or(TextEncoding());
        }
    }
    return {};
}

std::string TextEncoding::Decode(std::string_view bytes) const {
    std::string text;
    return Read(bytes, _converter.c_str()).toUTF8String(text);
}

std::string TextEncoding::Encode(std::string_view text) const {
    const icu::UnicodeString units = Read(text, "UTF-8");
    // A call without a target only measures.
    const auto size = static_cast<std::uint32_t>(
        units.extract(0, units.length(), nullptr, 0, _converter.c_str()));
    std::string bytes(size, '\0');
    units.extract(0, units.length(), bytes.data(), size, _converter.c_str());
    return bytes;
}

} // namespace Wallkeep::Network
