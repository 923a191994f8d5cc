#pragma once

#include <memory>

#include "easy_asset/bundle_query.h"
#include "easy_asset/manifest.h"

namespace Wallkeep::EasyAsset {

/// The query over the remote manifest. A bundle has a built-in copy when the built-in manifest
/// gives it the same hash and CRC.
class PackedBundleQuery final : public BundleQueryBase {
public:
    /// Throws `InvalidDataException` for a remote manifest that is not valid, or whose tables do
    /// not fit together. Of two assets or scenes of one name, the second is logged and ignored.
    PackedBundleQuery(const CompatibilityAssetBundleManifestData& manifestData,
                      const CompatibilityAssetBundleManifestData* buildInManifestData,
                      const IRemoteService& remoteService,
                      const std::shared_ptr<BundleCache>& cache);

    /// Throws `KeyNotFoundException` for an unknown name.
    const AssetInfo* GetAssetInfo(std::string_view assetName) const override;
    const BundleInfo* GetAssetMainBundleInfo(std::string_view assetName) const override;
    const BundleList* GetAssetDependBundleInfos(std::string_view assetName) override;
    const BundleInfo* GetBundleInfo(std::string_view bundleName) const override;
    const BundleList& GetBundleDependBundleInfos(std::string_view bundleName) override;

private:
    void CheckDependencies() const;
    void AddAssets(const AdressesDetails& record);

    AssetBundleManifest _manifest;
    LogicDictionary<std::string, BundleInfo> _bundlesInfoDic;
    LogicDictionary<std::string, AssetInfo> _assetsInfoDic;
    /// Filled on demand.
    LogicDictionary<std::string, BundleList> _bundleDepends;
};

} // namespace Wallkeep::EasyAsset
