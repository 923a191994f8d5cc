#pragma once

#include <optional>

#include "easy_asset/fwd.h"
#include "platform/bundles/provider.h"

namespace Wallkeep::EasyAsset {

/// Keeps a bundle and its dependencies loaded, without an asset, for as long as it is pinned.
class PreloadBundleProvider final : public Provider {
public:
    PreloadBundleProvider(const BundleInfo& bundle, Bundles::ProviderLoaders loaders,
                          std::uint32_t priority);

    const std::string& GetDownloadBundleName() const { return GetMainAssetInfo().BundleName; }
    std::int64_t GetBundleFileSize() const { return _fileSize; }
    std::uint64_t GetDownloadedBytes() const { return _downloadedBytes; }

private:
    void DoUpdate() override;

    std::int64_t _fileSize;
    std::uint64_t _downloadedBytes = 0;
};

/// Loads a list of bundles, a few at a time and from its end, and leaves them pinned. After a
/// failure it starts no more; when the running loads have ended, it releases all that failed and
/// reports the first.
class PreLoadBundlesOperation final : public AsyncOperation {
public:
    using OnLoadOver = Event<PreLoadBundlesOperation&, bool>;
    /// Total count, current count, total bytes, current bytes.
    using OnLoadProgress = Event<int, int, std::int64_t, std::int64_t>;
    /// The bundle's name and the error.
    using OnLoadError = Event<const std::string&, const std::string&>;
    /// The bundle's name and size.
    using OnStartLoadFile = Event<const std::string&, std::int64_t>;

    /// At most `countPerBatch` loads start in one update. Without a list the operation fails.
    PreLoadBundlesOperation(std::shared_ptr<ResourceManager> resourceMgr,
                            std::optional<std::vector<BundleInfo>> downloadList, int countPerBatch);

    void BeginPreload();

    int GetTotalLoadCount() const { return _totalLoadCount; }
    std::int64_t GetTotalLoadBytes() const { return _totalLoadBytes; }
    // As last reported.
    int GetCurrentLoadCount() const { return _lastLoadCount; }
    std::int64_t GetCurrentLoadBytes() const { return _lastLoadBytes; }

    OnLoadOver OnLoadOverCallback;
    OnLoadProgress OnLoadProgressCallback;
    OnLoadError OnLoadErrorCallback;
    OnStartLoadFile OnStartLoadFileCallback;

private:
    static constexpr std::size_t LoadingMaxNumber = 16;

    void DoStart() override;
    void DoUpdate() override;
    void DoFinish() override;

    void CollectEnded();
    void ReportProgress();
    void StartLoads();
    void End();

    std::shared_ptr<ResourceManager> _resourceMgr;
    int _countPerBatch;
    /// Still to start.
    std::optional<std::vector<BundleInfo>> _bundleInfoList;
    std::vector<std::shared_ptr<PreloadBundleProvider>> _providers;
    std::vector<std::shared_ptr<PreloadBundleProvider>> _failedList;
    int _totalLoadCount = 0;
    std::int64_t _totalLoadBytes = 0;
    int _cachedLoadCount = 0;
    std::int64_t _cachedLoadBytes = 0;
    int _lastLoadCount = 0;
    std::int64_t _lastLoadBytes = 0;
    Stopwatch _watch;
};

} // namespace Wallkeep::EasyAsset
