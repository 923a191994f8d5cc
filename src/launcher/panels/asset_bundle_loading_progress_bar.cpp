#include "launcher/panels/asset_bundle_loading_progress_bar.h"

#include "base/exception.h"
#include "base/format.h"
#include "easy_asset/easy_assets.h"
#include "launcher/resources/resource_loader.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_template.h"

namespace Wallkeep::GameMain {

namespace {

using Bar = AssetBundleLoadingProgressBar;

constexpr float Kilobyte = 1024.0f;
constexpr float Megabyte = 1024.0f * Kilobyte;
constexpr double SpeedRefreshSeconds = 1.0;

} // namespace

void Bar::DescribeFields(FieldTable<Bar>& fields) {
    WALLKEEP_FIELD(fields, _downloadSpeed);
    WALLKEEP_FIELD(fields, _downloadedPercentText);
    WALLKEEP_FIELD(fields, _downloadedFileSizeText);
    WALLKEEP_FIELD(fields, _downloadedProgressBar);
}

void Bar::Init(TextSource getLanguage) {
    Hide();
    _getLanguage = std::move(getLanguage);

    ResourceLoader& loader = ResourceLoader::Instance();
    _loaderEvents.clear();
    _loaderEvents.push_back(loader.DecompressProgressChanged.Subscribe([this](float fraction) {
        _downloadSpeed->Content.clear();
        ShowFraction(fraction);
    }));
    _loaderEvents.push_back(
        loader.OnStartDownloadingManifest.Subscribe(Bind<&Bar::ClearForManifest>(this)));
    _loaderEvents.push_back(loader.OnDownloadedManifest.Subscribe(Bind<&Bar::Hide>(this)));
    _loaderEvents.push_back(loader.OnError.Subscribe([this](const std::string&) { Hide(); }));
}

void Bar::UnInit() {
    _loaderEvents.clear();
    if (!IsDestroyed()) {
        Hide();
    }
}

void Bar::StartDownload(EasyAsset::ResourceDownloaderOperation& operation) {
    _runs[&operation] = {
        operation.OnDownloadProgressCallback.Subscribe(Bind<&Bar::ShowProgress>(this)),
        operation.OnDownloadOverCallback.Subscribe(Bind<&Bar::EndRun>(this))};
}

void Bar::StartPreload(EasyAsset::PreLoadBundlesOperation& operation) {
    _runs[&operation] = {operation.OnLoadProgressCallback.Subscribe(Bind<&Bar::ShowProgress>(this)),
                         operation.OnLoadOverCallback.Subscribe(Bind<&Bar::EndRun>(this))};
}

void Bar::Show() {
    GetSceneObject().SetActive(true);
}

void Bar::Hide() {
    GetSceneObject().SetActive(false);
}

void Bar::DoDestroy() {
    _loaderEvents.clear();
    _runs.clear();
}

void Bar::ShowProgress(int, int, std::int64_t totalBytes, std::int64_t doneBytes) {
    if (!_getLanguage) {
        throw InvalidOperationException(
            "The AssetBundleLoadingProgressBar has no text source: Init must come before its first "
            "progress.");
    }
    _speendCal.UpdateDownloadBytes(DateTime::Now(), static_cast<std::uint64_t>(doneBytes));
    const double now = Engine::FrameLoop::Instance().GetTime();
    if (now - _lastRecordNetworkSpeedTime >= SpeedRefreshSeconds) {
        _lastRecordNetworkSpeedTime = now;
        _downloadSpeed->Content =
            Format(_getLanguage("STR_NETWORK_DOWNLOAD_SPEED"), _speendCal.GetSpeed() / Kilobyte);
    }

    const auto done = static_cast<float>(doneBytes);
    const auto total = static_cast<float>(totalBytes);
    _downloadedFileSizeText->Content =
        Format("({0:F2}M/{1:F2}M)", done / Megabyte, total / Megabyte);
    ShowFraction(totalBytes > 0 ? done / total : 1.0f);
}

void Bar::ShowFraction(float fraction) {
    _downloadedProgressBar->SetValue(fraction);
    _downloadedPercentText->Content = Format("{0:F1}%", fraction * 100.0f);
    _downloadedProgressBar->GetSceneObject().SetActive(true);
    Show();
}

void Bar::ClearForManifest() {
    Hide();
    _downloadSpeed->Content.clear();
    _downloadedPercentText->Content.clear();
    _downloadedFileSizeText->Content.clear();
    _downloadedProgressBar->SetValue(1.0f);
    _downloadedProgressBar->GetSceneObject().SetActive(false);
}

void Bar::EndRun(EasyAsset::AsyncOperation& operation, bool) {
    _runs.erase(&operation);
    Hide();
}

} // namespace Wallkeep::GameMain
