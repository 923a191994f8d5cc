#include "easy_asset/resource_manager.h"

#include <algorithm>
#include <functional>

#include "base/checks.h"
#include "easy_asset/easy_asset_logger.h"
#include "easy_asset/easy_asset_settings.h"
#include "easy_asset/preload_bundles_operation.h"
#include "easy_asset/scene_providers.h"
#include "platform/bundles/bundle_loader.h"

namespace Wallkeep::EasyAsset {

using Bundles::LoaderStatus;

namespace {

constexpr std::uint32_t LoadedSweepInterval = 64;
constexpr int PreloadsPerUpdate = 2;

/// The handles of the loaded and loading scenes by name, for all managers together.
class SceneHandles {
public:
    using Table = LogicDictionary<std::string, std::shared_ptr<SceneHandle>>;

    /// Releasing a handle is what takes it out of the table.
    static Table& Get() {
        Table& table = ProcessWide<SceneHandles>::Get()._table;
        for (const auto& handle : table.GetValues().ToVector()) {
            if (!handle->IsValid()) {
                table.Remove(handle->GetAssetInfo().AssetName);
            }
        }
        return table;
    }

    static std::vector<std::shared_ptr<SceneHandle>> Snapshot() {
        return Get().GetValues().ToVector();
    }

private:
    Table _table;
};

template <class Kind>
Kind* ProviderAs(Provider* provider) {
    Kind* const match = dynamic_cast<Kind*>(provider);
    if (provider && !match) {
        throw InvalidCastException(provider->GetId() + " is loaded both as an asset and a scene.");
    }
    return match;
}

template <class Table>
auto* FindIn(const Table& table, std::string_view name) {
    const auto* entry = table.TryGetValue(name);
    return entry ? entry->get() : nullptr;
}

bool IsUnused(const BundleLoader& loader) {
    return loader.IsDone() && loader.GetRefCount() < 1;
}

} // namespace

ResourceManager::ResourceManager() = default;

ResourceManager::~ResourceManager() {
    DestroyAll();
}

void ResourceManager::Initialize(bool simulationOnEditor, bool autoDestroyAssetProvider,
                                 int failedTryAgain, int timeout,
                                 std::shared_ptr<IBundleQuery> bundleServices,
                                 std::shared_ptr<DownloadManager> downloadManager) {
    _simulationOnEditor = simulationOnEditor;
    _autoDestroyAssetProvider = autoDestroyAssetProvider;
    _limits = {.Tries = failedTryAgain,
               .Timeout = TimeSpan::FromSeconds(timeout),
               .StallBytes = EasyAssetSettings::DOWNLOAD_STALL_BYTES,
               .LeastTryTime = TimeSpan::FromSeconds(EasyAssetSettings::DOWNLOAD_LEAST_TRY_TIME),
               .SlowestSpeed = EasyAssetSettings::DOWNLOAD_SLOWEST_SPEED};
    _bundleQuery = std::move(bundleServices);
    _downloadManager = std::move(downloadManager);
}

IBundleQuery& ResourceManager::GetQuery() const {
    return Require(_bundleQuery, "The bundle query");
}

void ResourceManager::Update() {
    ++_updateCount;
    UpdateLoadingLoaders();
    SweepLoadingLoaders();
    if (_autoDestroyAssetProvider && _updateCount % LoadedSweepInterval == 0) {
        for (const auto& loader : _loadedLoaderList) {
            TryDestroyProviders(*loader);
        }
    }
}

void ResourceManager::UpdateLoadingLoaders() {
    // In a frame that has started a download, the first loader to succeed is the last to be
    // updated.
    bool hasCreatedDownloader = false;
    for (const auto& loader : _loadingLoaderList) {
        loader->Update();
        hasCreatedDownloader |= loader->IsCreatingDownloader();
        if (hasCreatedDownloader && loader->GetStatus() == LoaderStatus::Succeed) {
            break;
        }
    }
}

void ResourceManager::SweepLoadingLoaders() {
    for (auto place = _loadingLoaderList.end(); place != _loadingLoaderList.begin();) {
        BundleLoader& loader = **--place;
        if (loader.GetStatus() == LoaderStatus::Succeed) {
            _loadedLoaderList.push_back(std::move(*place));
            place = _loadingLoaderList.erase(place);
        } else if (_autoDestroyAssetProvider) {
            TryDestroyProviders(loader);
        }
    }
}

std::shared_ptr<AssetHandle> ResourceManager::LoadAssetAsync(const AssetInfo& info,
                                                             Engine::AssetType type,
                                                             std::uint32_t priority) {
    if (auto* existing = ProviderAs<Bundles::AssetProvider>(TryGetAssetProvider(info.AssetName))) {
        return existing->CreateHandle();
    }
    auto* const provider = StartProvider<Bundles::AssetProvider, Bundles::DatabaseAssetProvider,
                                         Bundles::BundledAssetProvider>(info, priority, type);
    provider->OnFailed +=
        [](const std::string& error) { EasyAssetLogger::Instance().LogError(error); };
    return provider->CreateHandle();
}

std::shared_ptr<SceneHandle> ResourceManager::LoadSceneAsync(const AssetInfo& info,
                                                             Engine::SceneMode mode,
                                                             bool suspendLoad,
                                                             std::uint32_t priority) {
    if (auto handle = SceneHandles::Get().GetValueOrDefault(info.AssetName)) {
        return handle;
    }
    const bool replacesScenes = mode == Engine::SceneMode::Single;
    if (replacesScenes) {
        for (const auto& handle : SceneHandles::Snapshot()) {
            handle->Release();
        }
    }

    auto* provider = ProviderAs<SceneAssetProviderBase>(TryGetAssetProvider(info.AssetName));
    // One that has ended and waits for the sweep would report its success again and load nothing.
    if (provider && provider->IsDone() && (replacesScenes || !provider->GetScene())) {
        DestroyProviders({_providerDic.Get(info.AssetName)});
        provider = nullptr;
    }
    if (!provider) {
        provider = StartProvider<SceneAssetProviderBase, DatabaseSceneAssetProvider,
                                 BundledSceneAssetProvider>(info, priority, mode, suspendLoad);
    }
    const auto handle = provider->CreateHandle();
    SceneHandles::Get().Set(info.AssetName, handle);
    return handle;
}

template <class Base, class Simulated, class Bundled, class... Options>
Base* ResourceManager::StartProvider(const AssetInfo& info, std::uint32_t priority,
                                     Options... options) {
    const Bundles::ProviderLoaders loaders{
        CreateOwnerAssetBundleLoader(info.AssetName, priority),
        CreateDependAssetBundleLoaders(info.AssetName, priority)};
    std::shared_ptr<Base> provider;
    if (_simulationOnEditor) {
        provider = std::make_shared<Simulated>(info, loaders, options..., priority);
    } else {
        provider = std::make_shared<Bundled>(info, loaders, options..., priority);
    }
    _providerDic.Add(info.AssetName, provider);
    OperationScheduler::Instance().StartOperation(provider);
    return provider.get();
}

std::shared_ptr<UnloadSceneOperation> ResourceManager::UnloadSceneAsync(const AssetInfo& info) {
    const auto handle = SceneHandles::Get().GetValueOrDefault(info.AssetName);
    const auto operation =
        handle ? std::make_shared<UnloadSceneOperation>(shared_from_this(), handle)
               : std::make_shared<UnloadSceneOperation>(info.AssetPath + " Is Not Loaded");
    OperationScheduler::Instance().StartOperation(operation);
    return operation;
}

void ResourceManager::UnloadScene(std::string_view sceneName) {
    for (const auto& handle : SceneHandles::Snapshot()) {
        if (handle->GetSceneName() == sceneName) {
            handle->Release();
        }
    }
}

std::shared_ptr<PreLoadBundlesOperation> ResourceManager::PreloadBundlesAsync(
    std::span<const std::string> bundleNames) {
    return std::make_shared<PreLoadBundlesOperation>(
        shared_from_this(), GetQuery().GetBundleInfos(bundleNames), PreloadsPerUpdate);
}

std::shared_ptr<PreloadBundleProvider> ResourceManager::PreloadBundleAsync(const BundleInfo& bundle,
                                                                           std::uint32_t priority) {
    if (auto existing = _preloadBundleProviderDic.GetValueOrDefault(bundle.BundleName)) {
        return existing;
    }
    const Bundles::ProviderLoaders loaders{CreateOwnerBundleLoader(bundle.BundleName, priority),
                                           CreateDependBundleLoaders(bundle.BundleName, priority)};
    const auto provider = std::make_shared<PreloadBundleProvider>(bundle, loaders, priority);
    _preloadBundleProviderDic.Add(bundle.BundleName, provider);
    OperationScheduler::Instance().StartOperation(provider);
    return provider;
}

void ResourceManager::UnloadPreloaderProvider(const std::string& bundleName) {
    const auto provider = _preloadBundleProviderDic.GetValueOrDefault(bundleName);
    if (!provider) {
        return;
    }
    provider->IsPinned = false;
    if (provider->CanDestroy()) {
        DestroyProviders({provider});
        TryUnloadBundle(bundleName);
    }
}

std::shared_ptr<BundleLoader> ResourceManager::CreateOwnerBundleLoader(std::string_view bundleName,
                                                                       std::uint32_t priority) {
    return CreateAssetBundleLoaderInternal(
        Require(GetQuery().GetBundleInfo(bundleName), "The bundle's record"), priority);
}

ResourceManager::LoaderList ResourceManager::CreateDependBundleLoaders(std::string_view bundleName,
                                                                       std::uint32_t priority) {
    return CreateLoaders(GetQuery().GetBundleDependBundleInfos(bundleName), priority);
}

std::shared_ptr<BundleLoader> ResourceManager::CreateOwnerAssetBundleLoader(
    std::string_view assetName, std::uint32_t priority) {
    return CreateAssetBundleLoaderInternal(
        Require(GetQuery().GetAssetMainBundleInfo(assetName), "The asset's bundle"), priority);
}

ResourceManager::LoaderList ResourceManager::CreateDependAssetBundleLoaders(
    std::string_view assetName, std::uint32_t priority) {
    return CreateLoaders(
        Require(GetQuery().GetAssetDependBundleInfos(assetName), "The asset's bundle"), priority);
}

ResourceManager::LoaderList ResourceManager::CreateLoaders(const IBundleQuery::BundleList& bundles,
                                                           std::uint32_t priority) {
    LoaderList loaders;
    for (const BundleInfo* bundle : bundles) {
        loaders.push_back(CreateAssetBundleLoaderInternal(*bundle, priority));
    }
    return loaders;
}

std::shared_ptr<BundleLoader> ResourceManager::CreateAssetBundleLoaderInternal(
    const BundleInfo& bundle, std::uint32_t priority) {
    std::shared_ptr<BundleLoader> loader = _loaderDic.GetValueOrDefault(bundle.BundleName);
    if (loader) {
        return loader;
    }
    if (_simulationOnEditor) {
        loader = std::make_shared<Bundles::VirtualBundleLoader>(bundle, priority);
    } else {
        loader = std::make_shared<Bundles::BundleFileLoader>(bundle, priority, _downloadManager,
                                                             _limits);
    }
    const auto place = std::ranges::upper_bound(_loadingLoaderList, priority, std::greater(),
                                                &BundleLoader::GetPriority);
    _loadingLoaderList.insert(place, loader);
    _loaderDic.Add(bundle.BundleName, loader);
    return loader;
}

BundleLoader* ResourceManager::TryGetAssetBundleLoader(std::string_view bundleName) const {
    return FindIn(_loaderDic, bundleName);
}

Provider* ResourceManager::TryGetAssetProvider(std::string_view providerGUID) const {
    return FindIn(_providerDic, providerGUID);
}

PreloadBundleProvider* ResourceManager::TryGetPreloadBundleProvider(
    std::string_view providerGUID) const {
    return FindIn(_preloadBundleProviderDic, providerGUID);
}

void ResourceManager::UnloadUnusedAssets() {
    for (const LoaderList* list : {&_loadingLoaderList, &_loadedLoaderList}) {
        const LoaderList lastToFirst(list->rbegin(), list->rend());
        for (const auto& loader : lastToFirst) {
            TryDestroyProviders(*loader);
        }
        for (const auto& loader : lastToFirst) {
            if (IsUnused(*loader)) {
                DestroyLoader(loader);
            }
        }
    }
}

void ResourceManager::TryUnloadBundle(const std::string& targetBundleName) {
    // The handlers of the announcements may let go of the manager, and of the name.
    const auto keepAlive = shared_from_this();
    const auto& dependencies = GetQuery().GetBundleDependBundleInfos(targetBundleName);
    if (BundleLoader* loader = TryGetAssetBundleLoader(targetBundleName)) {
        TryDestroyProviders(*loader);
        UnloadIfUnused(targetBundleName);
    }
    for (const BundleInfo* dependency : dependencies) {
        UnloadIfUnused(dependency->BundleName);
    }
}

void ResourceManager::ForceUnloadAllAssets() {
    if (!std::ranges::all_of(SceneHandles::Snapshot(), &SceneHandle::IsDone)) {
        throw InvalidOperationException(
            "ForceUnloadAllAssets cannot  be called when loading the scene !");
    }
    DestroyAll();
    for (const auto& handle : SceneHandles::Snapshot()) {
        handle->Release();
    }
}

void ResourceManager::ForceUnloadAllAssetsFromBundle(const std::string& bundleName) {
    if (!_loaderDic.ContainsKey(bundleName)) {
        return;
    }
    const auto keepAlive = shared_from_this();
    ProviderList providers = GetAllProviders();
    std::erase_if(providers, [&](const auto& provider) {
        return provider->GetMainAssetInfo().BundleName != bundleName;
    });
    DestroyProviders(providers);
    TryUnloadBundle(bundleName);
}

void ResourceManager::ForceUnloadAllBundles(std::span<const std::string> excludedBundleNames) {
    const auto keepAlive = shared_from_this();
    std::vector<std::string> names = _loaderDic.GetKeys().ToVector();
    std::erase_if(names, [&](const std::string& name) {
        return std::ranges::find(excludedBundleNames, name) != excludedBundleNames.end();
    });
    for (const std::string& name : names) {
        ForceUnloadAllAssetsFromBundle(name);
    }
}

void ResourceManager::DestroyAll() {
    DestroyProviders(GetAllProviders());
    for (const auto& loader : _loaderDic.GetValues()) {
        loader->Destroy();
    }
    _loaderDic.Clear();
    _loadingLoaderList.clear();
    _loadedLoaderList.clear();
}

ResourceManager::ProviderList ResourceManager::GetAllProviders() const {
    ProviderList providers;
    for (const auto& provider : _preloadBundleProviderDic.GetValues()) {
        providers.push_back(provider);
    }
    for (const auto& provider : _providerDic.GetValues()) {
        providers.push_back(provider);
    }
    return providers;
}

void ResourceManager::TryDestroyProviders(BundleLoader& loader) {
    RemoveBundleProviders(loader.TryDestroyProviders());
}

void ResourceManager::DestroyProviders(const ProviderList& providers) {
    RemoveBundleProviders(providers);
    for (const auto& provider : providers) {
        provider->Destroy();
    }
}

void ResourceManager::RemoveBundleProviders(const ProviderList& providers) {
    for (const auto& provider : providers) {
        // By identity, since an asset and a bundle may have the same name.
        if (TryGetAssetProvider(provider->GetId()) == provider.get()) {
            _providerDic.Remove(provider->GetId());
        } else if (TryGetPreloadBundleProvider(provider->GetId()) == provider.get()) {
            _preloadBundleProviderDic.Remove(provider->GetId());
        }
    }
}

void ResourceManager::UnloadIfUnused(const std::string& bundleName) {
    const auto loader = _loaderDic.GetValueOrDefault(bundleName);
    if (loader && IsUnused(*loader)) {
        DestroyLoader(loader);
        OnBundleLoaderDestroyed(loader->GetMainBundleInfo().BundleName);
    }
}

void ResourceManager::DestroyLoader(const std::shared_ptr<BundleLoader>& loader) {
    loader->Destroy();
    std::erase(_loadingLoaderList, loader);
    std::erase(_loadedLoaderList, loader);
    _loaderDic.Remove(loader->GetMainBundleInfo().BundleName);
}

} // namespace Wallkeep::EasyAsset
