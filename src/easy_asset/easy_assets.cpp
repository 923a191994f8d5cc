/*
 * Ties the cache, the downloads, the resource manager and the manifest's look-ups together behind
 * one object. `Initialize` wires them up and starts an operation that `Update` then drives frame
 * by frame. A load first finds the asset's record through the query and then passes it to the
 * resource manager. Operations handed to callers are mostly also registered in one scope, so that
 * tearing the object down can abort those still running.
 */
#include "easy_asset/easy_assets.h"

#include "base/format.h"
#include "base/text.h"
#include "base/type_name.h"
#include "easy_asset/easy_asset_logger.h"
#include "easy_asset/easy_asset_settings.h"
#include "easy_asset/packed_bundle_query.h"
#include "easy_asset/resource_manager.h"
#include "easy_asset/web_requesters.h"
#include "platform/engine/folders.h"

namespace Wallkeep::EasyAsset {

using namespace EasyAssetSettings;

namespace {

constexpr std::int64_t ResumableFileSize = 204800;
// The slowest-speed limit in `EasyAssetSettings` is reasoned from eight downloads sharing a link,
// so reconsider it when this changes.
constexpr int MaxSimultaneousDownloads = 8;

Bundles::CacheLayout GetCacheLayout() {
    return {.Root = Format("{0}/{1}/{2}", Engine::GetFolders().PersistentData,
                           DEFAULT_DATA_FOLDER_NAME, CACHE_FILES_FOLDER_NAME),
            .DataFileName = CACHE_BUNDLE_DATA_FILE_NAME,
            .InfoFileName = CACHE_BUNDLE_INFO_FILE_NAME};
}

} // namespace

EasyAssets::EasyAssets()
    : _persistentManager(std::make_shared<BundleCache>()),
      _downloadManager(std::make_shared<DownloadManager>(&WebRequesterFactory::Create)),
      _resourceManager(std::make_shared<ResourceManager>()) {}

EasyAssets::~EasyAssets() {
    // Operations given to callers can share ownership of the managers, so dropping the pointers
    // here might not end any work. It has to be stopped explicitly.
    _operations.AbortAll();
    _resourceManager->DestroyAll();
    _downloadManager->DestroyAll();
}

std::shared_ptr<InitializationOperation> EasyAssets::Initialize(
    bool simulationOnEditor, bool autoDestroyAssetProvider,
    const CompatibilityAssetBundleManifestData* manifestData,
    const CompatibilityAssetBundleManifestData* buildInManifestData,
    const IRemoteService& remoteService) {
    // The operation is never cleared, not even by `Destroy`, so an object cannot be initialised a
    // second time.
    if (_initializationOperation) {
        return _initializationOperation;
    }
    _persistentManager->Initialize(GetCacheLayout());
    // The callback holds a bare pointer to this object, while the resource manager is shared and
    // may live longer. The subscription is therefore kept as a member.
    _forwarding = _resourceManager->OnBundleLoaderDestroyed.Subscribe(
        [this](const std::string& bundleName) { OnBundleLoaderDestroyed(bundleName); });
    _downloadManager->ResumeThreshold = ResumableFileSize;
    _downloadManager->MaxDownloads = MaxSimultaneousDownloads;
    // Without a manifest the start-up still goes on, but the query stays null and `GetQuery`
    // refuses every request that needs it.
    if (manifestData) {
        _bundleQueryService = std::make_shared<PackedBundleQuery>(
            *manifestData, buildInManifestData, remoteService, _persistentManager);
        _necessaryPackages = manifestData->m_NecessaryPackages;
    }
    _resourceManager->Initialize(simulationOnEditor, autoDestroyAssetProvider,
                                 FAILED_TRY_AGAIN_COUNT, DOWNLOAD_TIMEOUT, _bundleQueryService,
                                 _downloadManager);

    _initializationOperation =
        _operations.Add(std::make_shared<InitializationOperation>(_persistentManager));
    OperationScheduler::Instance().StartOperation(_initializationOperation);
    return _initializationOperation;
}

void EasyAssets::Update() {
    // Taken first: a callback of an operation may delete this object.
    const bool isInitialized = _initializationOperation != nullptr;
    const auto resourceManager = _resourceManager;
    const auto downloadManager = _downloadManager;

    // From here on only the locals may be used, as this object may be gone when the call returns.
    // The scheduler runs even before `Initialize`; the managers do not.
    OperationScheduler::Instance().Update();
    if (isInitialized) {
        resourceManager->Update();
        downloadManager->Update();
    }
}

void EasyAssets::Destroy() {
    if (!_initializationOperation || _destroyed) {
        return;
    }
    // Comes first because it throws while a scene is loading. Nothing below has run then and
    // `_destroyed` is still false, so the caller can try again later.
    _resourceManager->ForceUnloadAllAssets();
    _downloadManager->DestroyAll();
    // The initialisation operation works on the same cache. While it is unfinished the cache is
    // not shut down here, and the operation is only aborted below.
    if (_initializationOperation->IsDone()) {
        _persistentManager->Shutdown();
    }
    _operations.AbortAll();
    _destroyed = true;
}

void EasyAssets::ThrowIfDestroyed() const {
    if (_destroyed) {
        throw ObjectDisposedException("The asset system has been destroyed.");
    }
}

IBundleQuery& EasyAssets::GetQuery() const {
    // Checked before the query, which outlives `Destroy` as a member and would otherwise still
    // answer.
    ThrowIfDestroyed();
    return Require(_bundleQueryService, "The asset system's manifest");
}

std::shared_ptr<AssetHandle> EasyAssets::LoadAssetAsync(std::string_view assetName,
                                                        Engine::AssetType type,
                                                        std::uint32_t priority) {
    const AssetInfo* info = GetQuery().GetAssetInfo(assetName);
    // A query may answer null for an unknown name instead of throwing. The caller then gets a null
    // handle and a logged error, whereas the scene calls below insist on a record.
    if (!info) {
        EasyAssetLogger::Instance().LogError(
            Format("Loading Type '{0}' Asset From Path '{1}' Is Invalid ", SimpleNameOf(*type.Id),
                   ShownName{assetName}));
        return nullptr;
    }
    return _resourceManager->LoadAssetAsync(*info, type, priority);
}

std::shared_ptr<SceneHandle> EasyAssets::LoadSceneAsync(std::string_view sceneName,
                                                        Engine::SceneMode mode, bool suspendLoad,
                                                        std::uint32_t priority) {
    const AssetInfo& info = Require(GetQuery().GetAssetInfo(sceneName), "The scene's record");
    return _resourceManager->LoadSceneAsync(info, mode, suspendLoad, priority);
}

std::shared_ptr<UnloadSceneOperation> EasyAssets::UnLoadSceneAsync(std::string_view sceneName) {
    const AssetInfo& info = Require(GetQuery().GetAssetInfo(sceneName), "The scene's record");
    return _operations.Add(_resourceManager->UnloadSceneAsync(info));
}

std::shared_ptr<PreLoadBundlesOperation> EasyAssets::PreloadBundlesAsync(
    std::span<const std::string> bundleNames) {
    ThrowIfDestroyed();
    return _operations.Add(_resourceManager->PreloadBundlesAsync(bundleNames));
}

std::shared_ptr<ResourceDownloaderOperation> EasyAssets::CreateDownloader(
    std::span<const std::string> bundleNames) {
    // By these settings, a try at a bundle of 1 MiB may take 30 + 1048576 / 1024 = 1054 seconds,
    // and is given up sooner if fewer than 1024 bytes arrive within 10 seconds. Three tries are
    // made at most.
    const Bundles::DownloadLimits limits{
        .Tries = FAILED_TRY_AGAIN_COUNT,
        .Timeout = TimeSpan::FromSeconds(DOWNLOAD_TIMEOUT),
        .StallBytes = DOWNLOAD_STALL_BYTES,
        .LeastTryTime = TimeSpan::FromSeconds(DOWNLOAD_LEAST_TRY_TIME),
        .SlowestSpeed = DOWNLOAD_SLOWEST_SPEED};
    return _operations.Add(std::make_shared<ResourceDownloaderOperation>(
        _downloadManager, GetQuery().GetBundleInfos(bundleNames), limits));
}

std::shared_ptr<ResourceDownloaderOperation> EasyAssets::CreateAssetsDownloader(
    std::span<const std::string> assetNames) {
    // Only the bundles that hold the assets are passed on. Those that they depend on are not added
    // here, so a caller who wants them must name them.
    return CreateDownloader(GetQuery().GetToDownloadAssetsBundles(assetNames));
}

void EasyAssets::UnloadUnusedAssets() {
    // This and the three calls below go straight to the resource manager, without the check for a
    // destroyed system that the requests above make.
    _resourceManager->UnloadUnusedAssets();
}

void EasyAssets::TryUnloadBundle(const std::string& bundleName) {
    _resourceManager->TryUnloadBundle(bundleName);
}

void EasyAssets::ForceUnloadAllAssetsFromBundle(const std::string& bundleName) {
    _resourceManager->ForceUnloadAllAssetsFromBundle(bundleName);
}

void EasyAssets::ForceUnloadAllBundles(std::span<const std::string> excludedBundleNames) {
    _resourceManager->ForceUnloadAllBundles(excludedBundleNames);
}

} // namespace Wallkeep::EasyAsset
