#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bundles/asset_bundle.h"
#include "platform/bundles/download_manager.h"

namespace Wallkeep::Bundles {

class Provider;

enum class LoaderStatus { None, Succeed, Failed };

/// Loads one bundle, and keeps it loaded for the providers that refer to it.
class BundleLoader {
public:
    BundleLoader(const BundleLoader&) = delete;
    virtual ~BundleLoader() = default;

    const BundleInfo& GetMainBundleInfo() const { return _info; }
    std::uint32_t GetPriority() const { return _priority; }
    LoaderStatus GetStatus() const { return _status; }
    bool IsDone() const { return _status != LoaderStatus::None; }
    const std::string& GetLastError() const { return _lastError; }
    /// The providers that need the bundle, as their own or as a dependency.
    int GetRefCount() const { return _refCount; }
    /// Null until it is loaded.
    AssetBundle* GetBundle() const { return _bundle.get(); }
    std::uint64_t GetDownloadedBytes() const { return _downloadedBytes; }
    /// Whether the latest update asked for a download.
    bool IsCreatingDownloader() const { return _isCreatingDownloader; }

    void Update();
    /// Blocks until the loader is done, through a download if need be, whose tries then follow
    /// each other without a pause.
    void WaitForAsyncComplete();

    /// Destroys those of the bundle's own providers that nobody holds, and gives them.
    std::vector<std::shared_ptr<Provider>> TryDestroyProviders();
    /// Unloads the bundle with its assets. A load in progress fails.
    void Destroy();

protected:
    BundleLoader(BundleInfo info, std::uint32_t priority)
        : _info(std::move(info)), _priority(priority) {}

    virtual void DoUpdate() = 0;
    /// Between the updates of a blocking wait: advances what the frames would.
    virtual void DoWait() {}

    void Succeed(std::shared_ptr<AssetBundle> bundle);
    void Fail(std::string error);

    std::uint64_t _downloadedBytes = 0;
    bool _isCreatingDownloader = false;

private:
    friend Provider;

    BundleInfo _info;
    std::uint32_t _priority;
    LoaderStatus _status = LoaderStatus::None;
    std::string _lastError;
    int _refCount = 0;
    std::vector<Provider*> _providers;
    std::shared_ptr<AssetBundle> _bundle;
};

/// Loads from the cache, after a download if the bundle is not there. A cached file that turns out
/// to be bad is deleted, so that the next loader fetches it again.
class BundleFileLoader final : public BundleLoader {
public:
    BundleFileLoader(BundleInfo info, std::uint32_t priority,
                     std::shared_ptr<DownloadManager> downloadManager, DownloadLimits limits)
        : BundleLoader(std::move(info), priority),
          _downloadManager(std::move(downloadManager)),
          _limits(limits) {}

private:
    void DoUpdate() override;
    void DoWait() override;

    void FollowDownload();
    void LoadCachedFile();

    std::shared_ptr<DownloadManager> _downloadManager;
    DownloadLimits _limits;
    std::shared_ptr<Downloader> _downloader;
    std::optional<BundleLoad> _load;
};

/// For the editor, where assets come from the project: it succeeds without a bundle.
class VirtualBundleLoader final : public BundleLoader {
public:
    VirtualBundleLoader(BundleInfo info, std::uint32_t priority)
        : BundleLoader(std::move(info), priority) {}

private:
    void DoUpdate() override { Succeed(nullptr); }
};

} // namespace Wallkeep::Bundles
