#include "launcher/resources/resource_loader.h"

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "common/timers/timer_factory.h"
#include "easy_asset/easy_asset_logger.h"
#include "easy_asset/easy_asset_settings.h"
#include "easy_asset/easy_assets.h"
#include "easy_asset/manifest.h"
#include "launcher/common/logger.h"
#include "launcher/common/persistent_component.h"
#include "launcher/live/live_controller.h"
#include "launcher/live/live_operation_reason.h"
#include "launcher/live/network_report.h"
#include "launcher/resources/asset_bundles_build_setting.h"
#include "platform/engine/folders.h"
#include "platform/engine/log.h"
#include "platform/engine/platform.h"
#include "platform/engine/wait.h"
#include "platform/web/web_request.h"

namespace Wallkeep::GameMain {

namespace {

constexpr int ManifestTimeoutSeconds = 30;
constexpr int ManifestIdleTimeoutSeconds = 10;
/// Far above a real one: a game of some thousands of bundles, each listing its assets, has a
/// manifest of a few MiB. Reading one costs some eight times its length.
constexpr std::uint64_t MaxManifestLength = 32 << 20;

struct LoaderHistory {
    bool WasDestroyed = false;
};

class RemoteServices final : public EasyAsset::IRemoteService {
public:
    RemoteServices(std::string defaultHostServer, std::string fallbackHostServer)
        : _defaultHostServer(std::move(defaultHostServer)),
          _fallbackHostServer(std::move(fallbackHostServer)) {}

    std::string GetRemoteMainURL(std::string_view fileName) const override {
        return Format("{0}/{1}", _defaultHostServer, fileName);
    }

    std::string GetRemoteFallbackURL(std::string_view fileName) const override {
        return Format("{0}/{1}", _fallbackHostServer, fileName);
    }

private:
    std::string _defaultHostServer;
    std::string _fallbackHostServer;
};

std::string ChooseContentRoot(std::string remote) {
    const auto& setting = AssetBundlesBuildSetting::GetSetting();
    if (!setting.UseCustomRemoteLoadPath) {
        return remote;
    }
    const LiveController& live = LiveController::Instance();
    std::string root =
        Format("{0}/{1}/{2}", setting.CustomRemoteLoadPath, live.RequireConfig().PlatformId,
               live.RequireClientConfig().Version.value_or(""));
    Engine::Log::Warning("ResourceLoader Using CustomRemoteLoadPath : " + root + " !");
    return root;
}

/// Null when it is missing or malformed: every bundle then comes from the server.
std::unique_ptr<EasyAsset::CompatibilityAssetBundleManifestData> ReadBuiltInManifest() {
    using Manifest = EasyAsset::CompatibilityAssetBundleManifestData;
    try {
        const std::string path = Format("{0}/{1}/{2}", Engine::GetFolders().StreamingAssets,
                                        EasyAsset::EasyAssetSettings::DEFAULT_DATA_FOLDER_NAME,
                                        EasyAsset::ManifestFileName);
        return std::make_unique<Manifest>(Manifest::FromJson(ReadAllText(path)));
    } catch (const Exception&) {
        return nullptr;
    }
}

[[noreturn]] void ThrowNoDownloadTasks() {
    throw NotImplementedException("The resource loader has no named download tasks.");
}

} // namespace

ResourceLoader& ResourceLoader::Instance() {
    return PersistentComponent<ResourceLoader>::Get("[ResourceLoader]");
}

bool ResourceLoader::Destroyed() {
    return ProcessWide<LoaderHistory>::Get().WasDestroyed;
}

ResourceLoader::ResourceLoader()
    : _buildTarget(EnumName(Engine::GetPlatform())),
      _localCachedPath(Engine::GetFolders().GetBundleCache()) {
    Common::Logger::Instance().LogInfo("current runtime platform : " + _buildTarget);
    EasyAsset::EasyAssetLogger::SetLogger(&Common::Logger::Instance());
}

ResourceLoader::~ResourceLoader() = default;

void ResourceLoader::CheckVersion(std::string remote) {
    DestroyAssets();
    _easyAsset = std::make_shared<EasyAsset::EasyAssets>();
    _forwardingUnloads = _easyAsset->OnBundleLoaderDestroyed.Subscribe(
        [this](const std::string& bundleName) { OnAssetBundleUnload(bundleName); });
    DownloadManifest(Format("{0}/{1}", ChooseContentRoot(std::move(remote)), _buildTarget))
        .Forget();
}

std::shared_ptr<Engine::IAssetHandle> ResourceLoader::Load(std::string_view assetPath,
                                                           Engine::AssetType type,
                                                           std::uint32_t priority) {
    return GetAssets().LoadAssetAsync(ReplaceAll(assetPath, "\\", "/"), type, priority);
}

std::shared_ptr<EasyAsset::SceneHandle> ResourceLoader::LoadSceneAsync(std::string_view sceneName,
                                                                       Engine::SceneMode mode,
                                                                       std::uint32_t priority) {
    return GetAssets().LoadSceneAsync(sceneName, mode, false, priority);
}

std::shared_ptr<EasyAsset::UnloadSceneOperation> ResourceLoader::UnloadSceneAsync(
    std::string_view sceneName) {
    return GetAssets().UnLoadSceneAsync(sceneName);
}

std::shared_ptr<EasyAsset::ResourceDownloaderOperation> ResourceLoader::CreateAssetsDownloader(
    Names assets) {
    return GetAssets().CreateAssetsDownloader(assets);
}

std::shared_ptr<EasyAsset::ResourceDownloaderOperation> ResourceLoader::CreateBundlesDownloader(
    Names bundles) {
    return GetAssets().CreateDownloader(bundles);
}

std::shared_ptr<EasyAsset::PreLoadBundlesOperation> ResourceLoader::PreloadBundlesAsync(
    Names bundles) {
    return GetAssets().PreloadBundlesAsync(bundles);
}

const std::optional<std::vector<std::string>>& ResourceLoader::GetNecessaryPackages() const {
    return GetAssets().GetNecessaryPackages();
}

bool ResourceLoader::IsDownloading(std::string_view) const {
    ThrowNoDownloadTasks();
}

bool ResourceLoader::IsDownloaded(Names) const {
    ThrowNoDownloadTasks();
}

void ResourceLoader::GetOrCreateDownloadTask(std::string_view, Names) {
    ThrowNoDownloadTasks();
}

void ResourceLoader::AppendToDownloadOperation(EasyAsset::ResourceDownloaderOperation&, Names) {
    ThrowNoDownloadTasks();
}

void ResourceLoader::EnableCheckUnloadUnusedAssets(int intervalSec) {
    if (intervalSec <= 0) {
        return;
    }
    if (!_checkUnloadUnusedAssetsTimer) {
        _checkUnloadUnusedAssetsTimer = CreateTimer(TimerType::Engine);
        _checkUnloadUnusedAssetsTimer->OnTick += Bind<&ResourceLoader::UnloadUnusedAssets>(this);
    }
    _checkUnloadUnusedAssetsTimer->Restart(
        TimeSpan::FromSeconds(intervalSec).GetWholeMilliseconds());
}

void ResourceLoader::DoUpdate() {
    if (_easyAsset) {
        _easyAsset->Update();
    }
}

void ResourceLoader::DoDestroy() {
    ProcessWide<LoaderHistory>::Get().WasDestroyed = true;
    _checkUnloadUnusedAssetsTimer.Reset();
    Bundles::OperationScheduler::Instance().DestroyAll();
    DestroyAssets();
}

ResourceLoader::HandleTask ResourceLoader::WhenDone(std::shared_ptr<Engine::IAssetHandle> handle) {
    const TaskCompletionSource<std::shared_ptr<Engine::IAssetHandle>> source;
    // The asset system keeps a handle until its release. Held strongly, one whose load is aborted
    // would keep itself and the waiting task alive.
    Require(handle, "The asset handle").Completed +=
        [source, weak = std::weak_ptr(handle)](Engine::IAssetHandle&) {
            source.TrySetResult(weak.lock());
        };
    return source.GetTask();
}

EasyAsset::EasyAssets& ResourceLoader::GetAssets() const {
    return Require(_easyAsset, "The asset system");
}

void ResourceLoader::DestroyAssets() {
    _forwardingUnloads.Reset();
    if (_easyAsset) {
        _easyAsset->Destroy();
        _easyAsset.reset();
    }
}

Task<> ResourceLoader::DownloadManifest(std::string platformFolder) {
    ReportWithNetwork(LiveOperationReason::StartDownloadResource);
    OnStartDownloadingManifest();

    const Engine::WebRequestOptions options{
        .Url = Format("{0}/{1}", platformFolder, EasyAsset::ManifestFileName),
        .Timeout = TimeSpan::FromSeconds(ManifestTimeoutSeconds),
        .IdleTimeout = TimeSpan::FromSeconds(ManifestIdleTimeoutSeconds),
        .MaxLength = MaxManifestLength,
        .Subject = "The manifest"};
    const Engine::WebRequest request(options);
    while (!request.IsDone()) {
        co_await Engine::NextFrame(this);
    }
    if (request.GetResult() != Engine::WebResult::Success) {
        OnError(Format("{0} : {1}", request.GetUrl(), request.GetError()));
        co_return;
    }
    OnDownloadedManifest();
    InitializeAssets(platformFolder, request.GetText()).Forget();
}

Task<> ResourceLoader::InitializeAssets(std::string platformFolder, std::string manifestJson) {
    std::shared_ptr<EasyAsset::InitializationOperation> operation;
    try {
        const Manifest remote = Manifest::FromJson(manifestJson);
        operation = GetAssets().Initialize(false, true, &remote, ReadBuiltInManifest().get(),
                                           RemoteServices(platformFolder, platformFolder));
    } catch (...) {
        OnError(Describe(std::current_exception()).Message);
        co_return;
    }

    const std::weak_ptr<EasyAsset::EasyAssets> initializing = _easyAsset;
    while (!operation->IsDone()) {
        co_await Engine::NextFrame(this);
    }
    if (initializing.expired()) {
        // A later check has taken over, and will tell how it ends.
        co_return;
    }
    if (operation->IsSuccess()) {
        OnResourceLoaderInitialized(*this);
    } else {
        OnError(operation->GetError());
    }
}

void ResourceLoader::UnloadUnusedAssets() {
    if (_easyAsset) {
        _easyAsset->UnloadUnusedAssets();
    }
}

} // namespace Wallkeep::GameMain
