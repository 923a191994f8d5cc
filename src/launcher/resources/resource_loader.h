#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app_client/resource_loader.h"
#include "base/task.h"
#include "common/timers/timer.h"
#include "easy_asset/fwd.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_manager.h"

namespace Wallkeep::GameMain {

/// The launcher's front of the asset system, which the application module also installs as the
/// client's loader. Requests throw until `OnResourceLoaderInitialized`. Main thread only.
class ResourceLoader final : public Engine::Component, public AppClient::IResourceLoader {
public:
    using Names = std::span<const std::string>;
    using HandleTask = Task<std::shared_ptr<Engine::IAssetHandle>>;

    Event<> OnStartDownloadingManifest;
    Event<> OnDownloadedManifest;
    Event<ResourceLoader&> OnResourceLoaderInitialized;
    /// The version check has failed. A handler may start the next one.
    Event<const std::string&> OnError;

    // For a decompressor of built-in bundles to raise. The loader itself never does.
    Event<int, int> DecompressTotalFileChanged;
    Event<float> DecompressProgressChanged;
    Event<bool> DecompressCompleted;

    /// Made on first use, on an object that survives scene changes.
    static ResourceLoader& Instance();
    /// Whether a loader has been destroyed; `Instance` would make another.
    static bool Destroyed();

    ResourceLoader();
    ~ResourceLoader() override;

    /// This platform's folder under a content root.
    const std::string& GetBuildTarget() const { return _buildTarget; }
    const std::string& GetLocalCachedPath() const { return _localCachedPath; }

    /// Replaces the asset system by one for the content under `remote`. It ends, in a later frame,
    /// with `OnResourceLoaderInitialized` or `OnError`.
    void CheckVersion(std::string remote);

    using IResourceLoader::Load;
    /// The path may use either kind of slash.
    std::shared_ptr<Engine::IAssetHandle> Load(std::string_view assetPath, Engine::AssetType type,
                                               std::uint32_t priority) override;

    /// Gives the handle, which the caller releases, when the load has ended well or badly.
    template <class T>
    static HandleTask LoadAssetAsync(std::string_view assetName) {
        return WhenDone(Instance().Load<T>(assetName, 0));
    }

    std::shared_ptr<EasyAsset::SceneHandle> LoadSceneAsync(std::string_view sceneName,
                                                           Engine::SceneMode mode,
                                                           std::uint32_t priority);
    std::shared_ptr<EasyAsset::UnloadSceneOperation> UnloadSceneAsync(std::string_view sceneName);

    // These three are not yet started.
    std::shared_ptr<EasyAsset::ResourceDownloaderOperation> CreateAssetsDownloader(Names assets);
    std::shared_ptr<EasyAsset::ResourceDownloaderOperation> CreateBundlesDownloader(Names bundles);
    std::shared_ptr<EasyAsset::PreLoadBundlesOperation> PreloadBundlesAsync(Names bundles);

    /// None when the manifest has no such list.
    const std::optional<std::vector<std::string>>& GetNecessaryPackages() const;

    // Only `ResourceDownloadManager` has named download tasks: these throw
    // `NotImplementedException`.
    [[noreturn]] bool IsDownloading(std::string_view taskName) const;
    [[noreturn]] bool IsDownloaded(Names bundles) const;
    [[noreturn]] void GetOrCreateDownloadTask(std::string_view taskName, Names bundles);
    [[noreturn]] void AppendToDownloadOperation(EasyAsset::ResourceDownloaderOperation& operation,
                                                Names bundles);

    /// From now on unloads, at that interval, what nothing holds. It needs the timer factory, and
    /// ignores an interval of 0 or less.
    void EnableCheckUnloadUnusedAssets(int intervalSec);

protected:
    void DoUpdate() override;
    void DoDestroy() override;

private:
    using Manifest = EasyAsset::CompatibilityAssetBundleManifestData;

    static HandleTask WhenDone(std::shared_ptr<Engine::IAssetHandle> handle);

    EasyAsset::EasyAssets& GetAssets() const;
    void DestroyAssets();
    Task<> DownloadManifest(std::string platformFolder);
    Task<> InitializeAssets(std::string platformFolder, std::string manifestJson);
    void UnloadUnusedAssets();

    std::string _buildTarget;
    std::string _localCachedPath;
    std::shared_ptr<EasyAsset::EasyAssets> _easyAsset;
    Subscription _forwardingUnloads;
    OwnedTimer _checkUnloadUnusedAssetsTimer;
};

} // namespace Wallkeep::GameMain
