#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "easy_asset/bundle_query.h"
#include "easy_asset/initialization_operation.h"
#include "easy_asset/preload_bundles_operation.h"
#include "easy_asset/scene_providers.h"
#include "platform/bundles/asset_provider.h"
#include "platform/bundles/resource_downloader_operation.h"

namespace Wallkeep::EasyAsset {

/// The front of the asset system, for one version of the content. Main thread only.
///
/// Any of its callbacks may destroy or delete it. Its operations and handles may outlive it: they
/// fail then, without calling back. Requests throw unless it has been initialised with a manifest
/// and not destroyed.
class EasyAssets {
public:
    EasyAssets();
    ~EasyAssets();

    /// Needs the engine's folders. Either manifest may be null, and no argument is kept. A second
    /// call only gives the first one's operation.
    std::shared_ptr<InitializationOperation> Initialize(
        bool simulationOnEditor, bool autoDestroyAssetProvider,
        const CompatibilityAssetBundleManifestData* manifestData,
        const CompatibilityAssetBundleManifestData* buildInManifestData,
        const IRemoteService& remoteService);
    /// Once in each engine frame.
    void Update();
    /// Unloads everything. Throws `InvalidOperationException` while a scene is loading.
    void Destroy();

    /// Throws `KeyNotFoundException` for a name that the manifest does not list.
    std::shared_ptr<AssetHandle> LoadAssetAsync(std::string_view assetName, Engine::AssetType type,
                                                std::uint32_t priority);

    template <class T>
    std::shared_ptr<AssetHandle> LoadAssetAsync(std::string_view assetName,
                                                std::uint32_t priority) {
        return LoadAssetAsync(assetName, Engine::AssetType::Of<T>(), priority);
    }

    std::shared_ptr<SceneHandle> LoadSceneAsync(std::string_view sceneName, Engine::SceneMode mode,
                                                bool suspendLoad, std::uint32_t priority);
    std::shared_ptr<UnloadSceneOperation> UnLoadSceneAsync(std::string_view sceneName);

    // These three are not yet started. An unknown bundle is logged and left out.
    std::shared_ptr<PreLoadBundlesOperation> PreloadBundlesAsync(
        std::span<const std::string> bundleNames);
    std::shared_ptr<ResourceDownloaderOperation> CreateDownloader(
        std::span<const std::string> bundleNames);
    std::shared_ptr<ResourceDownloaderOperation> CreateAssetsDownloader(
        std::span<const std::string> assetNames);

    // See `ResourceManager`.
    void UnloadUnusedAssets();
    void TryUnloadBundle(const std::string& bundleName);
    void ForceUnloadAllAssetsFromBundle(const std::string& bundleName);
    void ForceUnloadAllBundles(std::span<const std::string> excludedBundleNames);

    /// The bundles that must be present before the game starts, if the manifest has such a list.
    const std::optional<std::vector<std::string>>& GetNecessaryPackages() const {
        return _necessaryPackages;
    }

    /// Carries the bundle's name.
    Event<const std::string&> OnBundleLoaderDestroyed;

private:
    void ThrowIfDestroyed() const;
    IBundleQuery& GetQuery() const;

    std::shared_ptr<BundleCache> _persistentManager;
    std::shared_ptr<DownloadManager> _downloadManager;
    std::shared_ptr<ResourceManager> _resourceManager;
    std::shared_ptr<IBundleQuery> _bundleQueryService;
    std::shared_ptr<InitializationOperation> _initializationOperation;
    std::optional<std::vector<std::string>> _necessaryPackages;
    Bundles::OperationScope _operations;
    Subscription _forwarding;
    bool _destroyed = false;
};

} // namespace Wallkeep::EasyAsset
