#include "launcher/common/short_version.h"

#include <iterator>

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
    const auto parts = Split(text, '.');
    int numbers[3] = {};
    for (std::size_t i = 0; i < std::size(numbers) && i < parts.size(); ++i) {
        const std::optional<int> number = Wallkeep::TryParse<int>(parts[i]);
        if (!number || *number < 0) {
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
