#include "launcher/common/short_version.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"

namespace Wallkeep::GameMain {

ShortVersion ShortVersion::Parse(std::string_view text) {
    const auto parts = Split(text, '.');
    const auto number = [&](std::size_t index) {
        return index < parts.size() ? Wallkeep::TryParse<int>(parts[index]).value_or(0) : 0;
    };
    return {number(0), number(1), number(2)};
}

std::optional<ShortVersion> ShortVersion::TryParse(std::string_view text) {
    constexpr std::size_t MostParts = 3;
    const auto parts = Split(text, '.');
    if (parts.empty() || parts.size() > MostParts) {
        return std::nullopt;
    }
    int numbers[MostParts] = {};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        const bool isDigits =
            !part.empty() && std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
        const std::optional<int> number = isDigits ? Wallkeep::TryParse<int>(part) : std::nullopt;
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    return ShortVersion(numbers[0], numbers[1], numbers[2]);
}

std::string ShortVersion::ToString() const {
    return Format("{0}.{1}.{2}", Major, Minor, Revision);
}

} // namespace Wallkeep::GameMain
