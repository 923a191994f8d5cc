#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace Wallkeep {

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t SurrogatesEnd = 0xE000;
constexpr char32_t Supplementary = 0x10000;
constexpr char32_t LastCodePoint = 0x10FFFF;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsSurrogate(char32_t point) {
    return point >= HighSurrogates && point < SurrogatesEnd;
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    if (lead < 0xC2 || lead > 0xF4) {
        return Replacement;
    }
    const int tailLength = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t point = lead & (0x3F >> tailLength);
    for (int i = 0; i < tailLength; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return Replacement;
        }
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, Supplementary};
    const bool isValid = point >= Smallest[tailLength] && point <= LastCodePoint;
    return isValid && !IsSurrogate(point) ? point : Replacement;
}

void AppendCodePoint(std::string& text, char32_t point) {
    constexpr char32_t LeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    const int tailLength = point < 0x80 ? 0 : point < 0x800 ? 1 : point < Supplementary ? 2 : 3;
    text += static_cast<char>(LeadBits[tailLength] | point >> (6 * tailLength));
    for (int i = tailLength - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (point >> (6 * i) & 0x3F));
    }
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (auto at = text.find(from); at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    while (!text.empty()) {
        const char32_t point = TakeCodePoint(text);
        if (point < Supplementary) {
            units += static_cast<char16_t>(point);
        } else {
            units += static_cast<char16_t>(HighSurrogates + ((point - Supplementary) >> 10));
            units += static_cast<char16_t>(LowSurrogates + (point & 0x3FF));
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
        if (!IsSurrogate(unit)) {
            AppendCodePoint(bytes, unit);
        } else if (unit < LowSurrogates && next >= LowSurrogates && next < SurrogatesEnd) {
            AppendCodePoint(bytes, Supplementary + ((unit & 0x3FF) << 10 | (next & 0x3FF)));
            ++i;
        } else {
            AppendCodePoint(bytes, Replacement);
        }
    }
    return bytes;
}

std::string ShownName::ToString() const {
    if (Text.size() <= MostShownBytes) {
        return std::string(Text);
    }
    std::size_t end = MostShownBytes;
    // A continuation byte of UTF-8 is 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(Text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return std::string(Text.substr(0, end)) + "... (" + std::to_string(Text.size()) + " bytes)";
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

template std::optional<std::uint8_t> TryParse(std::string_view);
template std::optional<std::int16_t> TryParse(std::string_view);
template std::optional<std::uint16_t> TryParse(std::string_view);
template std::optional<std::int32_t> TryParse(std::string_view);
template std::optional<std::uint32_t> TryParse(std::string_view);
template std::optional<std::int64_t> TryParse(std::string_view);
template std::optional<std::uint64_t> TryParse(std::string_view);
template std::optional<float> TryParse(std::string_view);
template std::optional<double> TryParse(std::string_view);

} // namespace Wallkeep
