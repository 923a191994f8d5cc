#include "base/format.h"
#include "common/messaging/pub_sub_system.h"
#include "launcher/app/app_version.h"
#include "launcher/live/live_controller.h"
#include "launcher/live/live_operation_reason.h"
#include "launcher/panels/simple_progress_bar.h"
#include "launcher/platforms/android_utility.h"
#include "launcher/startup/live_startup.h"
#include "launcher/startup/step_messages.h"
#include "platform/engine/scene_object.h"

namespace Wallkeep::GameMain {

using namespace PubSubMsgs;

namespace {

constexpr float SecondsBeforeNextOffer = 3.0f;

void ReportUpgrade(int reason, Remark path = {}) {
    LiveController& live = LiveController::Instance();
    const ClientConfig& config = live.RequireClientConfig();
    live.ReportOperation(reason, config.Version, config.PackageUrl, std::move(path));
}

} // namespace

void LiveStartup::OnClickUpgradeBtn() {
    PubSubSystem::Publish(LiveStartupOnClickUpgradeBtnMsg());
    CloseUpgradeDialog();
    _progressHint->Content = GetLanguage("STR_DOWNLOAD_UPGRADE_PACKAGE_WAIT");
    LiveController::Instance().StartUpgrade();
    // On Windows that has ended the application.
    if (!IsDestroyed()) {
        ReportUpgrade(LiveOperationReason::StartUpgrade);
        _upgradeProgressBar->Show();
    }
}

void LiveStartup::ShowUpgradeDialog() {
    const ConfigText& newest = LiveController::Instance().RequireClientConfig().Version;
    _upgradeDialog->SetActive(true);
    _upgradeTitle->Content = GetLanguage("STR_UPGRADE_TITLE");
    _upgradeBtnText->Content = GetLanguage("STR_UPGRADE_BTN_TEXT");
    _upgradeCurrentVersion->Content =
        Format(GetLanguage("STR_UPGRADE_CURRENT_VERSION"), AppVersion::Instance().GetVersion());
    _upgradeLastVersion->Content =
        Format(GetLanguage("STR_UPGRADE_LAST_VERSION"), newest.value_or(""));
}

void LiveStartup::CloseUpgradeDialog() {
    _upgradeDialog->SetActive(false);
}

void LiveStartup::OnDownloadUpgradePackageProgress(ILiveController&, int percent) {
    _upgradeProgressBar->Refresh(static_cast<float>(percent) / 100.0f, Format("{0}%", percent));
}

void LiveStartup::OnDownloadUpgradePackageFail(ILiveController&) {
    PubSubSystem::Publish(LiveStartupOnDownloadUpgradePackageFailMsg());
    ShowInfoHint(GetLanguage("STR_DOWNLOAD_UPGRADE_PACKAGE_ERROR"), true);
    ReportUpgrade(LiveOperationReason::DownloadUpgradePackageFail);
    Engine::FrameLoop::Instance().CallAfter(SecondsBeforeNextOffer,
                                            Bind<&LiveStartup::ShowUpgradeDialog>(this), this);
}

void LiveStartup::OnInstallApk(ILiveController&, const std::string& path) {
    PubSubSystem::Publish(LiveStartupOnInstallApkMsg());
    ReportUpgrade(LiveOperationReason::InstallApk, path);
    AndroidUtility::InstallApk(path);
}

} // namespace Wallkeep::GameMain
