#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "easy_asset/fwd.h"
#include "platform/bundles/bundle_info.h"

namespace Wallkeep::EasyAsset {

/// Knows where the content server keeps a file.
class IRemoteService {
public:
    virtual ~IRemoteService() = default;

    virtual std::string GetRemoteMainURL(std::string_view fileName) const = 0;
    virtual std::string GetRemoteFallbackURL(std::string_view fileName) const = 0;
};

/// Looks up the assets and bundles of one version of the content. The records live as long as it.
class IBundleQuery {
public:
    using BundleList = std::vector<const BundleInfo*>;

    virtual ~IBundleQuery() = default;

    /// For a name that it does not know, a query either throws or answers null.
    virtual const AssetInfo* GetAssetInfo(std::string_view assetName) const = 0;

    // Null for an unknown name.
    virtual const BundleInfo* GetAssetMainBundleInfo(std::string_view assetName) const = 0;
    virtual const BundleList* GetAssetDependBundleInfos(std::string_view assetName) = 0;
    virtual const BundleInfo* GetBundleInfo(std::string_view bundleName) const = 0;

    /// Direct or not, each after its own.
    virtual const BundleList& GetBundleDependBundleInfos(std::string_view bundleName) = 0;
    /// An unknown name is logged and left out.
    virtual std::vector<BundleInfo> GetBundleInfos(
        std::span<const std::string> bundleNames) const = 0;
    /// The bundles that hold these assets, each once. An empty name is logged and left out.
    virtual std::vector<std::string> GetToDownloadAssetsBundles(
        std::span<const std::string> assetNames) const = 0;
};

/// The look-ups of lists, in terms of the single ones.
class BundleQueryBase : public IBundleQuery {
public:
    std::vector<BundleInfo> GetBundleInfos(std::span<const std::string> bundleNames) const override;
    std::vector<std::string> GetToDownloadAssetsBundles(
        std::span<const std::string> assetNames) const override;
};

} // namespace Wallkeep::EasyAsset
