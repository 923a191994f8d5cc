#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/containers/logic_dictionary.h"
#include "easy_asset/bundle_query.h"
#include "platform/bundles/asset_provider.h"
#include "platform/bundles/download_manager.h"
#include "platform/engine/scene_manager.h"

namespace Wallkeep::EasyAsset {

/// Keeps one loader for each bundle in use and one provider for each asset, scene and preloaded
/// bundle, and unloads what nobody holds any more. Always held by `shared_ptr`. Main thread only.
class ResourceManager : public std::enable_shared_from_this<ResourceManager> {
public:
    ResourceManager();
    ~ResourceManager();

    /// `failedTryAgain` counts tries, and `timeout` seconds.
    void Initialize(bool simulationOnEditor, bool autoDestroyAssetProvider, int failedTryAgain,
                    int timeout, std::shared_ptr<IBundleQuery> bundleServices,
                    std::shared_ptr<DownloadManager> downloadManager);
    void Update();

    /// A new handle for every call. The first call's type and priority hold for the asset.
    std::shared_ptr<AssetHandle> LoadAssetAsync(const AssetInfo& info, Engine::AssetType type,
                                                std::uint32_t priority);

    /// A scene has one handle. Single mode releases the handles of all others.
    std::shared_ptr<SceneHandle> LoadSceneAsync(const AssetInfo& info, Engine::SceneMode mode,
                                                bool suspendLoad, std::uint32_t priority);
    std::shared_ptr<UnloadSceneOperation> UnloadSceneAsync(const AssetInfo& info);
    /// Releases the scene's handle.
    void UnloadScene(std::string_view sceneName);

    /// Not yet started.
    std::shared_ptr<PreLoadBundlesOperation> PreloadBundlesAsync(
        std::span<const std::string> bundleNames);
    std::shared_ptr<PreloadBundleProvider> PreloadBundleAsync(const BundleInfo& bundle,
                                                              std::uint32_t priority);
    void UnloadPreloaderProvider(const std::string& bundleName);

    // Null when there is none.
    BundleLoader* TryGetAssetBundleLoader(std::string_view bundleName) const;
    Provider* TryGetAssetProvider(std::string_view providerGUID) const;
    PreloadBundleProvider* TryGetPreloadBundleProvider(std::string_view providerGUID) const;

    /// Unloads every bundle that nobody holds, without announcing any.
    void UnloadUnusedAssets();
    void TryUnloadUnusedAsset(const AssetInfo& info) { TryUnloadBundle(info.BundleName); }
    /// Unloads the bundle and each of its dependencies, as far as nobody holds them.
    void TryUnloadBundle(const std::string& targetBundleName);

    /// Announces nothing. Throws `InvalidOperationException` while a scene is loading.
    void ForceUnloadAllAssets();
    /// The bundle itself stays while it is loading, or another bundle's assets depend on it.
    void ForceUnloadAllAssetsFromBundle(const std::string& bundleName);
    void ForceUnloadAllBundles(std::span<const std::string> excludedBundleNames);
    /// Unloads everything, and cancels a scene that is loading.
    void DestroyAll();

    /// Raised by `TryUnloadBundle`, with the bundle's name.
    Event<const std::string&> OnBundleLoaderDestroyed;

private:
    using LoaderList = std::vector<std::shared_ptr<BundleLoader>>;
    using ProviderList = std::vector<std::shared_ptr<Provider>>;

    IBundleQuery& GetQuery() const;
    void UpdateLoadingLoaders();
    void SweepLoadingLoaders();

    /// Makes a `Simulated` under editor simulation, and otherwise a `Bundled`.
    template <class Base, class Simulated, class Bundled, class... Options>
    Base* StartProvider(const AssetInfo& info, std::uint32_t priority, Options... options);

    // A bundle that has a loader keeps it, with its priority.
    std::shared_ptr<BundleLoader> CreateOwnerBundleLoader(std::string_view bundleName,
                                                          std::uint32_t priority);
    LoaderList CreateDependBundleLoaders(std::string_view bundleName, std::uint32_t priority);
    std::shared_ptr<BundleLoader> CreateOwnerAssetBundleLoader(std::string_view assetName,
                                                               std::uint32_t priority);
    LoaderList CreateDependAssetBundleLoaders(std::string_view assetName, std::uint32_t priority);
    LoaderList CreateLoaders(const IBundleQuery::BundleList& bundles, std::uint32_t priority);
    std::shared_ptr<BundleLoader> CreateAssetBundleLoaderInternal(const BundleInfo& bundle,
                                                                  std::uint32_t priority);

    ProviderList GetAllProviders() const;
    void TryDestroyProviders(BundleLoader& loader);
    void DestroyProviders(const ProviderList& providers);
    void RemoveBundleProviders(const ProviderList& providers);
    void UnloadIfUnused(const std::string& bundleName);
    void DestroyLoader(const std::shared_ptr<BundleLoader>& loader);

    bool _simulationOnEditor = false;
    bool _autoDestroyAssetProvider = false;
    Bundles::DownloadLimits _limits;
    std::shared_ptr<IBundleQuery> _bundleQuery;
    std::shared_ptr<DownloadManager> _downloadManager;
    std::uint32_t _updateCount = 0;

    LogicDictionary<std::string, std::shared_ptr<Provider>> _providerDic;
    LogicDictionary<std::string, std::shared_ptr<PreloadBundleProvider>> _preloadBundleProviderDic;
    LogicDictionary<std::string, std::shared_ptr<BundleLoader>> _loaderDic;
    /// Every loader is in one of the two. The first is ordered by priority, and keeps those that
    /// have failed.
    LoaderList _loadingLoaderList;
    LoaderList _loadedLoaderList;
};

} // namespace Wallkeep::EasyAsset
