#include "launcher/live/package_id.h"

#include "base/format.h"
#include "base/text.h"

namespace Wallkeep::GameMain {

std::string PackageId::Make(int platformId, std::string_view channelId) {
    return Format(channelId.empty() ? "{0}" : "{0}-{1}", platformId, channelId);
}

std::optional<PackageId> PackageId::Parse(std::string_view packageId) {
    const auto pieces = Split(packageId, '-');
    const auto platformId = TryParse<int>(pieces[0]);
    if (!platformId) {
        return std::nullopt;
    }
    return PackageId{*platformId, std::string(pieces.size() > 1 ? pieces[1] : "")};
}

} // namespace Wallkeep::GameMain
