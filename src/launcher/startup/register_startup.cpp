#include "launcher/startup/register_startup.h"

#include "base/type_registry.h"
#include "launcher/live/live_controller.h"
#include "launcher/panels/asset_bundle_loading_progress_bar.h"
#include "launcher/panels/click_binding.h"
#include "launcher/panels/download_test_panel.h"
#include "launcher/panels/live_tips.h"
#include "launcher/panels/privacy_board.h"
#include "launcher/panels/simple_progress_bar.h"
#include "launcher/panels/ui_notice_board.h"
#include "launcher/panels/version_info.h"
#include "launcher/startup/live_startup.h"

namespace Wallkeep::GameMain {

void RegisterStartup(TypeModule& types) {
    using Engine::Component;

    types.Add<LiveStartup, Component>("GameMain.LiveStartup")
        .WithMethod<LiveStartup, &LiveStartup::OnClickTitle>("OnClickTitle")
        .WithMethod<LiveStartup, &LiveStartup::OnClickWhiteTestConfirm>("OnClickWhiteTestConfirm")
        .WithMethod<LiveStartup, &LiveStartup::OnClickQQ>("OnClickQQ")
        .WithMethod<LiveStartup, &LiveStartup::OnClickCleanFileCache>("OnClickCleanFileCache")
        .WithMethod<LiveStartup, &LiveStartup::OnClickAgreePrivacy>("OnClickAgreePrivacy")
        .WithMethod<LiveStartup, &LiveStartup::OnClickAgreeDownloadAssets>(
            "OnClickAgreeDownloadAssets")
        .WithMethod<LiveStartup, &LiveStartup::OnClickUpgradeBtn>("OnClickUpgradeBtn")
        .WithMethod<LiveStartup, &LiveStartup::OnClickClose>("OnClickClose")
        .WithMethod<LiveStartup, &LiveStartup::OnClickQuit>("OnClickQuit");

    constexpr void (PrivacyBoard::*Agree)() = &PrivacyBoard::OnClickAgree;
    types.Add<PrivacyBoard, Component>("GameMain.PrivacyBoard")
        .WithMethod<PrivacyBoard, Agree>("OnClickAgree")
        .WithMethod<PrivacyBoard, &PrivacyBoard::OnClickPrivacy>("OnClickPrivacy")
        .WithMethod<PrivacyBoard, &PrivacyBoard::OnClickService>("OnClickService")
        .WithMethod<PrivacyBoard, &PrivacyBoard::OnClickQuit>("OnClickQuit");

    types.Add<Test, Component>("GameMain.Test")
        .WithMethod<Test, &Test::OnClickStart>("OnClickStart")
        .WithMethod<Test, &Test::OnClickStop>("OnClickStop");

    types.Add<AssetBundleLoadingProgressBar, Component>("GameMain.AssetBundleLoadingProgressBar");
    types.Add<ClickBinding, Component>("GameMain.ClickBinding");
    types.Add<LiveControllerComponent, Component>("GameMain.LiveControllerComponent");
    types.Add<LiveTips, Component>("GameMain.LiveTips");
    types.Add<SimpleProgressBar, Component>("GameMain.SimpleProgressBar");
    types.Add<UINoticeBoard, Component>("GameMain.UINoticeBoard");
    types.Add<UINoticeBoardToggleBtn, Component>("GameMain.UINoticeBoardToggleBtn");
    types.Add<VersionInfo, Component>("GameMain.VersionInfo");
}

} // namespace Wallkeep::GameMain
