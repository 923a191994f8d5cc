#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/bundles/bundle_info.h"

namespace Wallkeep::Bundles {

class AssetBundle;

enum class WebRequesterType {
    None,
    AssetBundleWebRequester,
    FileGeneralRequester,
    FileResumeRequest,
    StreamingAssetsRequester,
};

enum class ERequestStatus { None, InProgress, Error, Success };

/// One attempt to bring a bundle into its temporary file.
class IWebRequester {
public:
    virtual ~IWebRequester() = default;

    /// Starts the attempt, once.
    virtual void Create(const std::string& url, const BundleInfo& bundleInfo,
                        bool loadAssetBundleAfterDownloaded) = 0;
    virtual void Update() = 0;
    virtual void Abort() = 0;

    /// Tells the requester whether somebody wants the bundle loaded.
    virtual void IsNeedLoadAssetBundle(bool isNeeded) = 0;
    /// Null unless the requester has loaded it.
    virtual std::shared_ptr<AssetBundle> TryGetAssetBundle() = 0;

    bool IsDone() const {
        return Status == ERequestStatus::Success || Status == ERequestStatus::Error;
    }

    ERequestStatus Status = ERequestStatus::None;
    float DownloadProgress = 0.0f;
    std::uint64_t DownloadedBytes = 0;
    std::string RequestNetError;
    std::int64_t RequestHttpCode = 0;
};

/// Makes a requester of that kind and starts it.
using RequesterFactory = std::unique_ptr<IWebRequester> (*)(WebRequesterType type,
                                                            const std::string& url,
                                                            const BundleInfo& bundleInfo,
                                                            bool loadAssetBundleAfterDownloaded);

} // namespace Wallkeep::Bundles
