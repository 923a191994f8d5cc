#include "platform/bundles/bundle_info.h"

#include "base/checks.h"
#include "platform/bundles/bundle_cache.h"

namespace Wallkeep::Bundles {

std::string BundleInfo::GetTempDataFilePath() const {
    return Require(Cache, "The bundle's cache").GetTempDataFilePath(*this);
}

} // namespace Wallkeep::Bundles
