#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/task.h"
#include "launcher/asset_provider/download_operation.h"
#include "platform/engine/component.h"
#include "platform/engine/frame_loop.h"

namespace Wallkeep::GameMain {

class AssetBundleProviderRequest;

/// Fetches groups of bundles into the cache of a `ResourceManager`, and hands it each one loaded:
/// one operation at a time, one bundle at a time. Main thread only.
///
/// The work ends silently with the component or the manager. An operation's handlers must not
/// destroy the manager.
class ResourceDownloadManager {
public:
    /// After this long without a sign from a server, a load is reported to live operations.
    static constexpr int LoadFromLocalTimeoutSec = 10;

    /// `resourceManager` must outlive this.
    ResourceDownloadManager(std::string localCachedPath, ResourceManager& resourceManager,
                            Engine::Component& component);
    ResourceDownloadManager(const ResourceDownloadManager&) = delete;
    ~ResourceDownloadManager();

    void SetRootUrl(std::string rootUrl) { _rootUrl = std::move(rootUrl); }

    /// Whether an operation of that name is running or queued.
    bool IsDownloading(std::string_view name) const { return FindOperation(name) != nullptr; }
    bool IsDownloaded(std::span<const std::string> bundleNames) const;

    /// The running or queued operation of that name, as it is; or else a new one, not yet queued.
    /// Null for an empty name.
    std::shared_ptr<DownloadOperation> GetOrCreateDownloadTask(
        const std::string& name, std::vector<std::string> bundleNames);
    /// Ignored while `IsDownloading` its name.
    void AddDownloadOperation(std::shared_ptr<DownloadOperation> operation);

private:
    struct AssetBundleRequestParam;
    struct FrameWait;

    std::shared_ptr<DownloadOperation> FindOperation(std::string_view name) const;
    FrameWait NextFrame();

    Task<> RunQueue();
    Task<> RunOperation(std::shared_ptr<DownloadOperation> operation);
    std::vector<AssetBundleRequestParam> ListRequests(const DownloadOperation& operation) const;
    /// False when the operation has failed, and has been told.
    Task<bool> FetchBundle(std::shared_ptr<DownloadOperation> operation,
                           AssetBundleRequestParam bundle, int zeroSpeedTimeout);
    bool TakeBundle(DownloadOperation& operation, AssetBundleProviderRequest& request);

    std::string _localCachedPath;
    std::string _rootUrl;
    ResourceManager& _resourceManager;
    Engine::Ref<Engine::Component> _component;
    /// The head is the one that runs.
    std::deque<std::shared_ptr<DownloadOperation>> _downloadQueue;
    bool _isRunning = false;
    Engine::CallId _resumption{};
};

} // namespace Wallkeep::GameMain
