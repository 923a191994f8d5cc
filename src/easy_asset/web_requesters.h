#pragma once

#include <optional>

#include "easy_asset/fwd.h"
#include "platform/bundles/bundle_file.h"
#include "platform/bundles/web_requester.h"

namespace Wallkeep::EasyAsset {

using Bundles::ERequestStatus;
using Bundles::IWebRequester;
using Bundles::WebRequesterType;

/// Takes a bundle from the copy that ships with the application; the "URL" is that file's path.
class StreamingAssetsRequest final : public IWebRequester {
public:
    void Create(const std::string& url, const BundleInfo& bundleInfo,
                bool loadAssetBundleAfterDownloaded) override;
    void Update() override;
    /// Does nothing: the copy goes no further than it is updated.
    void Abort() override {}

    // Both throw `NotImplementedException`.
    void IsNeedLoadAssetBundle(bool isNeeded) override;
    std::shared_ptr<Bundles::AssetBundle> TryGetAssetBundle() override;

private:
    std::optional<Bundles::BundleRecompression> _recompression;
    std::int64_t _fileSize = 0;
};

namespace WebRequesterFactory {

/// A started requester, or null for a kind that names none.
std::unique_ptr<IWebRequester> Create(WebRequesterType requesterType, const std::string& requestURL,
                                      const BundleInfo& bundleInfo,
                                      bool loadAssetBundleAfterDownloaded);

} // namespace WebRequesterFactory

} // namespace Wallkeep::EasyAsset
