/*
 * Turns comma-separated text into vectors. One template splits the text and parses up to a fixed
 * number of parts into an array that starts at zero. A second one turns its failure into a throw,
 * and the public functions build on either.
 */
#include "fight_core/controllers/vector_text.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/format.h"
#include "base/text.h"

namespace Wallkeep::AppCore {
namespace {

template <std::size_t Count>
std::optional<std::array<float, Count>> TryParseParts(std::string_view text) {
    std::array<float, Count> values{};
    // Empty text gives the zero vector, so IsVector3Text accepts it.
    if (text.empty()) {
        return values;
    }
    const std::vector<std::string_view> parts = Split(text, ',');
    // For three parts, "1,2" gives {1, 2, 0}, and "1,2,3,x" never reaches the x.
    for (std::size_t i = 0; i < std::min(Count, parts.size()); ++i) {
        const std::optional<float> value = TryParse<float>(parts[i]);
        if (!value) {
            return std::nullopt;
        }
        values[i] = *value;
    }
    return values;
}

template <std::size_t Count>
std::array<float, Count> ParseParts(std::string_view text) {
    const auto values = TryParseParts<Count>(text);
    if (!values) {
        throw FormatException(Format("'{0}' {1}", text, NotAVector));
    }
    return *values;
}

} // namespace

Vector2 ToVector2(std::string_view text) {
    const auto [x, y] = ParseParts<2>(text);
    return {x, y};
}

Vector3 ToVector3(std::string_view text) {
    const auto [x, y, z] = ParseParts<3>(text);
    return {x, y, z};
}

bool IsVector3Text(std::string_view text) {
    return TryParseParts<3>(text).has_value();
}

Vector3 ToVector4(std::string_view text) {
    // The fourth part is parsed before it is dropped, so "1,2,3,x" throws here although ToVector3
    // accepts it.
    const auto parts = ParseParts<4>(text);
    return {parts[0], parts[1], parts[2]};
}

} // namespace Wallkeep::AppCore
