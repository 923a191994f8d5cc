/*
 * Turns colour text into channels from 0 to 1. Hash digits and names end in the same digit parser,
 * because a name is looked up in a table that yields six digits. Text that fits neither form gives
 * an empty result, not an exception.
 */
#include "platform/engine/color.h"

#include <array>
#include <charconv>
#include <utility>

#include "base/record.h"
#include "base/text.h"

namespace Wallkeep {

namespace {

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"aqua", "00FFFF"},   {"black", "000000"},   {"blue", "0000FF"},    {"brown", "A52A2A"},
    {"cyan", "00FFFF"},   {"fuchsia", "FF00FF"}, {"gray", "808080"},    {"green", "008000"},
    {"grey", "808080"},   {"lime", "00FF00"},    {"magenta", "FF00FF"}, {"maroon", "800000"},
    {"navy", "000080"},   {"olive", "808000"},   {"orange", "FFA500"},  {"purple", "800080"},
    {"red", "FF0000"},    {"silver", "C0C0C0"},  {"teal", "008080"},    {"white", "FFFFFF"},
    {"yellow", "FFFF00"},
};

std::optional<Color> ParseDigits(std::string_view digits) {
    const std::size_t size = digits.size();
    if (size != 3 && size != 4 && size != 6 && size != 8) {
        return std::nullopt;
    }
    // Three or four digits mean one digit per channel, six or eight mean two. Dividing by the
    // largest value of that width makes "#F00" and "#FF0000" both give a red of 1.0.
    const std::size_t width = size < 6 ? 1 : 2;
    const float full = width == 1 ? 15.0f : 255.0f;
    // Opacity keeps this 1 when the text has just three channels.
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < size / width; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // The parser stops at the first character that is not a hex digit, so in "1G" it ends one
        // short and the text is refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(value) / full;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}

} // namespace

std::optional<Color> Color::TryParseHtml(std::string_view text) {
    if (text.starts_with('#')) {
        return ParseDigits(text.substr(1));
    }
    for (const auto& [name, digits] : NamedColors) {
        if (EqualsIgnoreCase(name, text)) {
            return ParseDigits(digits);
        }
    }
    return std::nullopt;
}

void Color::DescribeFields(FieldTable<Color>& fields) {
    fields.Add("r", &Color::R);
    fields.Add("g", &Color::G);
    fields.Add("b", &Color::B);
    fields.Add("a", &Color::A);
}

} // namespace Wallkeep
