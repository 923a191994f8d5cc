#pragma once

#include <optional>
#include <string>

#include "base/record.h"

namespace Wallkeep::GameMain {

/// What a player has chosen to adorn the portrait with.
struct HeadFrameSetting {
    static void DescribeFields(FieldTable<HeadFrameSetting>& fields);

    bool operator==(const HeadFrameSetting&) const = default;

    std::optional<std::string> HeadFrame;
    std::optional<std::string> HeadDisguise;
    std::optional<std::string> HeadTitle;
};

} // namespace Wallkeep::GameMain
