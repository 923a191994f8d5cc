/*
 * Builds the list look-ups by calling the single look-ups, which a derived class supplies, once
 * for each name.
 */
#include "easy_asset/bundle_query.h"

#include "base/checks.h"
#include "common/containers/logic_set.h"
#include "easy_asset/easy_asset_logger.h"

namespace Wallkeep::EasyAsset {

std::vector<BundleInfo> BundleQueryBase::GetBundleInfos(
    std::span<const std::string> bundleNames) const {
    std::vector<BundleInfo> bundles;
    for (const std::string& name : bundleNames) {
        if (const BundleInfo* bundle = GetBundleInfo(name)) {
            // Copies the record, so the result does not depend on the query's lifetime.
            bundles.push_back(*bundle);
        } else {
            EasyAssetLogger::Instance().LogError(name + " Not Exist !");
        }
    }
    return bundles;
}

std::vector<std::string> BundleQueryBase::GetToDownloadAssetsBundles(
    std::span<const std::string> assetNames) const {
    LogicSet<std::string> bundleNames;
    for (const std::string& name : assetNames) {
        if (name.empty()) {
            EasyAssetLogger::Instance().LogError("assetName intended to download is null !");
        } else {
            // An unknown asset is not skipped as an empty name is: `Require` guards against its
            // null record. Two assets of one bundle add its name once.
            bundleNames.Add(Require(GetAssetInfo(name), "The asset's record").BundleName);
        }
    }
    return bundleNames.ToVector();
}

} // namespace Wallkeep::EasyAsset
