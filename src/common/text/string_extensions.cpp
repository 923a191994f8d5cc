#include "common/text/string_extensions.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace Wallkeep::inline Common2 {

namespace {

/// Malformed bytes give a negative value that only the same first byte equals.
UChar32 TakeCharacter(std::string_view& text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t length = 0;
    UChar32 character = 0;
    U8_NEXT(bytes, length, text.size(), character);
    text.remove_prefix(length);
    return character >= 0 ? character : -bytes[0];
}

bool TakeMatchingCharacter(std::string_view& wildcard, std::string_view& text, bool ignoreCase) {
    const UChar32 wanted = TakeCharacter(wildcard);
    const UChar32 found = TakeCharacter(text);
    return wanted == found || wanted == '?' ||
           (ignoreCase && u_tolower(wanted) == u_tolower(found));
}

/// Whether the text starts with the three-byte form of a surrogate in the half that starts at
/// `secondByte`. Converters that work unit by unit write these.
bool StartsWithSurrogate(std::string_view text, std::uint8_t secondByte) {
    return text.size() >= 3 && text[0] == '\xED' && (text[1] & 0xF0) == secondByte;
}

/// The number of bytes to replace at the start of the text.
std::size_t LengthOfSurrogates(std::string_view text) {
    constexpr std::uint8_t High = 0xA0;
    constexpr std::uint8_t Low = 0xB0;
    if (StartsWithSurrogate(text, High)) {
        return StartsWithSurrogate(text.substr(3), Low) ? 6 : 3;
    }
    if (StartsWithSurrogate(text, Low)) {
        return 3;
    }
    return TakeCharacter(text) > 0xFFFF ? 4 : 0;
}

} // namespace

bool WildcardMatch(std::string_view wildcard, std::string_view text, bool ignoreCase) {
    // After a mismatch only the latest star need take more: it can absorb what an earlier one
    // would.
    bool hasStar = false;
    std::string_view wildcardAfterStar;
    std::string_view textAfterStar;
    while (!text.empty()) {
        if (wildcard.starts_with('*')) {
            wildcard.remove_prefix(1);
            if (wildcard.empty()) {
                return true;
            }
            hasStar = true;
            wildcardAfterStar = wildcard;
            textAfterStar = text;
        } else if (wildcard.empty() || !TakeMatchingCharacter(wildcard, text, ignoreCase)) {
            if (!hasStar) {
                return false;
            }
            TakeCharacter(textAfterStar);
            wildcard = wildcardAfterStar;
            text = textAfterStar;
        }
    }
    return wildcard.find_first_not_of('*') == std::string_view::npos;
}

std::string RemoveSurrogatePairs(std::string_view text, std::string_view replacement) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        if (const std::size_t length = LengthOfSurrogates(text)) {
            result += replacement;
            text.remove_prefix(length);
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

} // namespace Wallkeep::inline Common2
