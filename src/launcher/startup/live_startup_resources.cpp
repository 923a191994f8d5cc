#include "base/finally.h"
#include "base/format.h"
#include "common/messaging/pub_sub_system.h"
#include "easy_asset/easy_assets.h"
#include "launcher/app/app_version.h"
#include "launcher/live/live_controller.h"
#include "launcher/live/live_operation_reason.h"
#include "launcher/live/network_report.h"
#include "launcher/panels/asset_bundle_loading_progress_bar.h"
#include "launcher/platforms/system_info.h"
#include "launcher/resources/resource_loader.h"
#include "launcher/startup/game_core_startup.h"
#include "launcher/startup/live_startup.h"
#include "launcher/startup/step_messages.h"
#include "platform/engine/log.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene_object.h"

namespace Wallkeep::GameMain {

using namespace PubSubMsgs;

namespace {

constexpr double ReportDownloadingIntervalSec = 5.0;
constexpr float Kilobyte = 1024.0f;
/// As long as the version request waits before it is sent again.
constexpr float SecondsBeforeRepeat = static_cast<float>(LiveController::RequestInterval) / 1000.0f;

std::string GetResourceUrl() {
    return LiveController::Instance().RequireClientConfig().ResourceUrl.value_or("");
}

const std::vector<std::string>& GetNecessaryPackages() {
    return Require(ResourceLoader::Instance().GetNecessaryPackages(), "The necessary bundles");
}

} // namespace

void LiveStartup::OnClickAgreeDownloadAssets() {
    GetSizeHintPanel().SetActive(false);
    TryFinally(
        [] {
            Engine::Preferences::Instance().SetInt("AT_FIREST_RUN_SHOW_DOWNLOAD_SIZE", 1);
            Engine::Preferences::Instance().Save();
            ReportWithNetwork(LiveOperationReason::RequestLiveSuccess,
                              SystemInfo::Instance().GetDeviceInfo());
        },
        [] { ResourceLoader::Instance().CheckVersion(GetResourceUrl()); });
}

void LiveStartup::OnClickClose() {
    _realNameDialog->SetActive(false);
    EnterLobby();
}

void LiveStartup::FollowResourceLoader() {
    ResourceLoader& loader = ResourceLoader::Instance();
    Follow<&LiveStartup::OnResourceLoaderInitialized>(loader.OnResourceLoaderInitialized,
                                                      _serviceEvents);
    Follow<&LiveStartup::ResLoaderOnError>(loader.OnError, _serviceEvents);
    Follow<&LiveStartup::OnLoaderStartDownloadingManifest>(loader.OnStartDownloadingManifest,
                                                           _serviceEvents);
    Follow<&LiveStartup::DecompressTotalFileChanged>(loader.DecompressTotalFileChanged,
                                                     _serviceEvents);
    Follow<&LiveStartup::DecompressCompleted>(loader.DecompressCompleted, _serviceEvents);
}

void LiveStartup::OnLoaderStartDownloadingManifest() {
    _progressHint->Content = GetLanguage("STR_INIT_WAIT");
}

void LiveStartup::OnResourceLoaderInitialized(ResourceLoader& loader) {
    if (loader.GetNecessaryPackages()) {
        DownloadBundles();
    } else {
        DoAfterResLoaderIsReady();
    }
}

void LiveStartup::ResLoaderOnError(const std::string& error) {
    _progressHint->Content.clear();
    ShowInfoHint(GetLanguage("STR_DOWNLOAD_RESOURCE_ERROR"), true);
    Repeat(RepeatedStep::VersionCheck,
           [] { ResourceLoader::Instance().CheckVersion(GetResourceUrl()); });
    Engine::Log::Info(GetResourceUrl());
    Engine::Log::Info(error);
}

void LiveStartup::DecompressTotalFileChanged(int finished, int total) {
    _progressHint->Content = Format(GetLanguage("STR_DECOMPRESS_FILES"), finished, total);
}

void LiveStartup::DecompressCompleted(bool isDecompress) {
    if (isDecompress) {
        _progressHint->Content = GetLanguage("DECOMPRESS_COMPLETED");
    }
}

void LiveStartup::DownloadBundles() {
    PubSubSystem::Publish(LiveStartupDoDownloadPreloadBundlesMsg());
    const auto run = ResourceLoader::Instance().CreateBundlesDownloader(GetNecessaryPackages());
    Follow<&LiveStartup::OnStartLoadFile>(run->OnStartDownloadFileCallback, _runEvents);
    Follow<&LiveStartup::OnLoadProgressChanged>(run->OnDownloadProgressCallback, _runEvents);
    Follow<&LiveStartup::OnLoadError>(run->OnDownloadErrorCallback, _runEvents);
    Follow<&LiveStartup::OnDownloadOverCallback>(run->OnDownloadOverCallback, _runEvents);
    _loadingProgressDisplay->StartDownload(*run);
    run->BeginDownload();
}

void LiveStartup::OnDownloadOverCallback(EasyAsset::AsyncOperation&, bool isSucceed) {
    _runEvents.clear();
    PubSubSystem::Publish(LiveStartupOnDownloadOverCallbackMsg{isSucceed});
    if (isSucceed) {
        PreloadBundles();
    } else {
        Repeat(RepeatedStep::Download, [this] { DownloadBundles(); });
    }
}

void LiveStartup::PreloadBundles() {
    PubSubSystem::Publish(LiveStartupDoPreloadBundlesMsg());
    const auto run = ResourceLoader::Instance().PreloadBundlesAsync(GetNecessaryPackages());
    Follow<&LiveStartup::OnStartLoadFile>(run->OnStartLoadFileCallback, _runEvents);
    Follow<&LiveStartup::OnLoadProgressChanged>(run->OnLoadProgressCallback, _runEvents);
    Follow<&LiveStartup::OnLoadError>(run->OnLoadErrorCallback, _runEvents);
    Follow<&LiveStartup::OnLoadOverCallback>(run->OnLoadOverCallback, _runEvents);
    _loadingProgressDisplay->StartPreload(*run);
    run->BeginPreload();
}

void LiveStartup::OnLoadOverCallback(EasyAsset::AsyncOperation&, bool isSucceed) {
    _runEvents.clear();
    PubSubSystem::Publish(LiveStartupOnLoadOverCallbackMsg{isSucceed});
    if (isSucceed) {
        DoAfterResLoaderIsReady();
    } else {
        Repeat(RepeatedStep::Preload, [this] { PreloadBundles(); });
    }
}

void LiveStartup::OnStartLoadFile(const std::string&, std::int64_t) {
    _progressHint->Content = GetLanguage("STR_RESOURCE_LOAD_PROGRESS");
}

void LiveStartup::OnLoadProgressChanged(int, int, std::int64_t, std::int64_t currentLoadBytes) {
    _speendCal.UpdateDownloadBytes(DateTime::Now(), static_cast<std::uint64_t>(currentLoadBytes));
    const double now = Engine::FrameLoop::Instance().GetTime();
    if (now - _lastReportTime >= ReportDownloadingIntervalSec) {
        _lastReportTime = now;
        ReportWithNetwork(LiveOperationReason::DownloadingResource,
                          Format("{0:F1}", _speendCal.GetSpeed() / Kilobyte));
    }
}

void LiveStartup::OnLoadError(const std::string& fileName, const std::string& error) {
    ShowInfoHint(fileName + " : " + error, true);
}

void LiveStartup::DoAfterResLoaderIsReady() {
    if (LiveController::Instance().RequireClientConfig().EnabledAuthenticateRealName &&
        LiveStartupSwitchHelper::SwitchIsOn(LiveSwitchNames::AuthHintDialog)) {
        _realNameDialog->SetActive(true);
    } else {
        EnterLobby();
    }
    ReportWithNetwork(LiveOperationReason::DownloadResourceComplete);
}

void LiveStartup::EnterLobby() {
    AppVersion::Instance().SetVersion(
        LiveController::Instance().RequireClientConfig().Version.value_or(""));
    PubSubSystem::Publish(LiveStartupEnterLobbyMsg());
    GameCoreStartup::Start();
}

void LiveStartup::Repeat(RepeatedStep step, UniqueAction again) {
    _failuresInARow = step == _failingStep ? _failuresInARow + 1 : 1;
    _failingStep = step;
    if (_failuresInARow == 1) {
        again();
    } else {
        Engine::FrameLoop::Instance().CallAfter(SecondsBeforeRepeat, std::move(again), this,
                                                Engine::Clock::Real);
    }
}

} // namespace Wallkeep::GameMain
