#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Wallkeep::GameMain {

/// A platform and a channel, written "3" or "3-hw".
struct PackageId {
    int PlatformId = 0;
    std::string ChannelId;

    static std::string Make(int platformId, std::string_view channelId);
    /// None unless the text begins with an integer. What follows a second "-" is dropped.
    static std::optional<PackageId> Parse(std::string_view packageId);

    bool operator==(const PackageId&) const = default;
};

} // namespace Wallkeep::GameMain
