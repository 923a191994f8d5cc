#include "launcher/common/short_version.h"

#include "base/format.h"
#include "base/text.h"

namespace Wallkeep::GameMain {

ShortVersion ShortVersion::Parse(std::string_view text) {
    const auto parts = Split(text, '.');
    const auto number = [&](std::size_t index) {
        return index < parts.size() ? TryParse<int>(parts[index]).value_or(0) : 0;
    };
    return {number(0), number(1), number(2)};
}

std::string ShortVersion::ToString() const {
    return Format("{0}.{1}.{2}", Major, Minor, Revision);
}

} // namespace Wallkeep::GameMain
