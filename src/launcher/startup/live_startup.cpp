#include "launcher/startup/live_startup.h"

#include "base/format.h"
#include "common/messaging/pub_sub_system.h"
#include "launcher/analytics/td_reporter.h"
#include "launcher/app/app_unique_id.h"
#include "launcher/app/cmd_line_args_parser.h"
#include "launcher/live/engine_log_reporter.h"
#include "launcher/live/live_configuration.h"
#include "launcher/live/live_controller.h"
#include "launcher/live/live_operation_reason.h"
#include "launcher/panels/asset_bundle_loading_progress_bar.h"
#include "launcher/panels/live_tips.h"
#include "launcher/panels/privacy_board.h"
#include "launcher/panels/simple_progress_bar.h"
#include "launcher/platforms/android_utility.h"
#include "launcher/platforms/ios_native.h"
#include "launcher/startup/step_messages.h"
#include "launcher/widgets/active_scene_object_helper.h"
#include "platform/engine/platform.h"
#include "platform/engine/scene_template.h"
#include "platform/engine/screen.h"
#include "platform/engine/wait.h"

namespace Wallkeep::GameMain {

using namespace PubSubMsgs;

namespace {

constexpr int TitleClicksIgnored = 10;
constexpr float InfoHintSeconds = 2.0f;

ClientOperatingSystem ToClientOperatingSystem(Engine::Platform platform) {
    switch (platform) {
        case Engine::Platform::WindowsPlayer:
        case Engine::Platform::WindowsEditor:
            return ClientOperatingSystem::Windows;
        case Engine::Platform::IPhone:
            return ClientOperatingSystem::iOS;
        case Engine::Platform::Android:
            return ClientOperatingSystem::Android;
        case Engine::Platform::Browser:
            return ClientOperatingSystem::WXMiniGame;
        default:
            return ClientOperatingSystem::Undefined;
    }
}

const ClientConfig& GetClientConfig() {
    return LiveController::Instance().RequireClientConfig();
}

} // namespace

bool LiveStartupSwitchHelper::SwitchIsOn(LiveSwitchNames name) {
    return name == LiveSwitchNames::None || GetClientConfig().GetControlSwitchState(EnumName(name));
}

void LiveStartup::DescribeFields(FieldTable<LiveStartup>& fields) {
    WALLKEEP_FIELD(fields, _loadingProgressDisplay);
    WALLKEEP_FIELD(fields, _upgradeProgressBar);
    WALLKEEP_FIELD(fields, _progressHint);
    WALLKEEP_FIELD(fields, _info);
    WALLKEEP_FIELD(fields, _infoHint);
    WALLKEEP_FIELD(fields, _upgradeDialog);
    WALLKEEP_FIELD(fields, _upgradeTitle);
    WALLKEEP_FIELD(fields, _upgradeCurrentVersion);
    WALLKEEP_FIELD(fields, _upgradeLastVersion);
    WALLKEEP_FIELD(fields, _upgradeBtnText);
    WALLKEEP_FIELD(fields, _Tips);
    WALLKEEP_FIELD(fields, _resourceSizeHint);
    WALLKEEP_FIELD(fields, _privacyBoard);
    WALLKEEP_FIELD(fields, _privacyText);
    WALLKEEP_FIELD(fields, _privacyUserProtocolText);
    WALLKEEP_FIELD(fields, _privacyPrivteText);
    WALLKEEP_FIELD(fields, _privacyOKText);
    WALLKEEP_FIELD(fields, _privacyCancelText);
    WALLKEEP_FIELD(fields, _privacyTitleText);
    WALLKEEP_FIELD(fields, _HelpTipsText);
    WALLKEEP_FIELD(fields, _btnJoinQQGroup);
    WALLKEEP_FIELD(fields, m_CanvasScaler);
    WALLKEEP_FIELD(fields, m_VertalSize);
    WALLKEEP_FIELD(fields, m_HorizontalSize);
    WALLKEEP_FIELD(fields, _pnlWhiteTest);
    WALLKEEP_FIELD(fields, _edtWhiteTest);
    WALLKEEP_FIELD(fields, _realNameDialog);
}

std::string LiveStartup::GetLanguage(std::string_view key) const {
    return _languages.Get(key, Engine::Device::Instance().Language);
}

void LiveStartup::OnClickTitle() {
    if (++_titleClickCount > TitleClicksIgnored && !GetClientConfig().IsRunning) {
        _pnlWhiteTest->SetActive(true);
    }
}

void LiveStartup::OnClickWhiteTestConfirm() {
    const ConfigText& code = GetClientConfig().WhiteListSecret;
    if (IsSet(code) && _edtWhiteTest->Content == *code) {
        _pnlWhiteTest->SetActive(false);
        LiveController::Instance().SetIsWhiteList(true);
        PreLoadResource();
    }
}

void LiveStartup::OnClickQQ() {
    Engine::Device::Instance().OpenUrl(GetClientConfig().JoinQQGroupUrl.value_or(""));
}

void LiveStartup::OnClickAgreePrivacy() {
    _privacyBoard->Hide();
    PreLoadResource();
}

void LiveStartup::OnClickQuit() {
    Engine::FrameLoop::Instance().Quit();
}

void LiveStartup::DoCreate() {
    LiveConfiguration::Instance().Configuration = std::make_shared<DefaultLiveConfiguration>();
    TDReporter::Init();
    PubSubSystem::Publish(LiveStartupAwakeMsg());
    LiveController::Instance().SetIDFA(IOSNative::Instance().GetIDFA());

    // After the first message, which makes the analytics device id the unique id.
    if (auto uniqueId = CmdLineArgsParser::GetOptionValue("-AppUniqueId"); !uniqueId.empty()) {
        AppUniqueId::Instance().SetValue(std::move(uniqueId));
    }
    _languages = LanguageTable::Read();
}

void LiveStartup::DoStart() {
    _progressHint->Content = GetLanguage("STR_INIT_WAIT");
    _loadingProgressDisplay->Hide();
    _upgradeProgressBar->Hide();
    ActiveSceneObjectHelper::SetActive(_Tips.Get(), false);
    _pnlWhiteTest->SetActive(false);
    _privacyBoard->Hide();
    GetSizeHintPanel().SetActive(false);

    DelayStart().Forget();

    Engine::Screen::Instance().IsMultiTouchEnabled = false;
    Engine::Screen::Instance().NeverSleeps = true;

    _privacyText->Content = GetLanguage("PrivacyText");
    _privacyUserProtocolText->Content = GetLanguage("UserProtocol");
    _privacyPrivteText->Content = GetLanguage("Privte");
    _privacyOKText->Content = GetLanguage("OK");
    _privacyCancelText->Content = GetLanguage("Cancel");
    _privacyTitleText->Content = GetLanguage("PrivacyTitle");
}

void LiveStartup::DoFocusChanged(bool focused) {
    LiveController::Instance().ReportOperation(focused ? LiveOperationReason::AppEnterFocus
                                                       : LiveOperationReason::AppLeaveFocus);
}

void LiveStartup::DoDestroy() {
    _serviceEvents.clear();
    _runEvents.clear();
    if (_loadingProgressDisplay) {
        _loadingProgressDisplay->UnInit();
    }
    TDReporter::Uninit();
}

Task<> LiveStartup::DelayStart() {
    co_await Engine::NextFrame(this);
    StartController();
    SetupScreen();
    LiveController::Instance().SetOperatingSystem(ToClientOperatingSystem(Engine::GetPlatform()));
    EngineLogReporter::Instance();
    ShowHelpLine();

    co_await Engine::NextFrame(this);
    _loadingProgressDisplay->Init(Bind<&LiveStartup::GetLanguage>(this));
    FollowResourceLoader();
    FollowController();
    LiveController::Instance().Request();
    PubSubSystem::Publish(LiveStartupDelayStartEndMsg());
}

void LiveStartup::StartController() {
    LiveController::Instance().Start();
    if (const std::string channelId = AndroidUtility::GetChannelId(); !channelId.empty()) {
        Engine::Log::Info(Format("--- ChannelId: {0}", channelId));
        LiveController::Instance().RequireConfig().ChannelId = channelId;
    }
}

void LiveStartup::SetupScreen() {
    using enum Engine::ScreenOrientation;
    const bool isVertical = LiveStartupSwitchHelper::SwitchIsOn(LiveSwitchNames::IsVerticalScreen);
    const auto orientation = isVertical ? Portrait : LandscapeLeft;
    Engine::Log::Info("Live Scene Set Screen Orientation: " + EnumName(orientation));

    Engine::Screen& screen = Engine::Screen::Instance();
    screen.SetOrientation(orientation);
    screen.AutoRotations = isVertical ? Portrait : LandscapeLeft | LandscapeRight;

    m_CanvasScaler->ReferenceResolution = isVertical ? m_VertalSize : m_HorizontalSize;
    m_CanvasScaler->MatchWidthOrHeight = isVertical ? 0.0f : 1.0f;
}

void LiveStartup::ShowHelpLine() {
    _HelpTipsText->Content =
        Format(GetLanguage("STR_HELP_TEXT"), GetClientConfig().QQGroup.value_or(""));
}

void LiveStartup::FollowController() {
    LiveController& live = LiveController::Instance();
    Follow<&LiveStartup::OnRequestSuccess>(live.OnRequestSuccess, _serviceEvents);
    Follow<&LiveStartup::OnRequestFail>(live.OnRequestFail, _serviceEvents);
    Follow<&LiveStartup::OnDownloadUpgradePackageProgress>(live.OnDownloadUpgradePackageProgress,
                                                           _serviceEvents);
    Follow<&LiveStartup::OnDownloadUpgradePackageFail>(live.OnDownloadUpgradePackageFail,
                                                       _serviceEvents);
    Follow<&LiveStartup::OnInstallApk>(live.OnInstallApk, _serviceEvents);
}

void LiveStartup::OnRequestSuccess(ILiveController&) {
    PubSubSystem::Publish(LiveStartupOnRequestSuccessMsg());
    ShowHelpLine();
    if (!GetClientConfig().IsRunning) {
        ShowInfoHint(GetClientConfig().MaintainNotice.value_or(""), false);
        return;
    }
    if (PrivacyHelper::GetAgreePrivacy() || !PrivacyHelper::EnablePrivacy()) {
        PreLoadResource();
    } else if (!_isAdmitted) {
        _privacyBoard->Show();
    }
    SetupScreen();
}

void LiveStartup::OnRequestFail(ILiveController&) {
    PubSubSystem::Publish(LiveStartupOnRequestFailMsg());
    ShowInfoHint(GetLanguage("STR_INIT_ERROR"), true);
}

void LiveStartup::PreLoadResource() {
    if (_isAdmitted) {
        return;
    }
    // The check fails for an answer without a version, which the next answer may mend.
    const bool needsUpgrade = !Engine::IsEditor() && LiveController::Instance().CheckUpgrade();
    _isAdmitted = true;

    const ClientConfig& config = GetClientConfig();
    if (needsUpgrade) {
        ShowUpgradeDialog();
    } else if (config.InReview && IsSet(config.ResourceSizeHint)) {
        _resourceSizeHint->Content = *config.ResourceSizeHint;
        GetSizeHintPanel().SetActive(true);
    } else {
        OnClickAgreeDownloadAssets();
    }
}

Engine::SceneObject& LiveStartup::GetSizeHintPanel() const {
    return Require(_resourceSizeHint->GetTransform().GetParent(), "The size hint's panel")
        .GetSceneObject();
}

void LiveStartup::ShowInfoHint(std::string text, bool delayHide) {
    HideInfoHint();
    _infoHint->Content = std::move(text);
    _info->GetSceneObject().SetActive(true);
    if (delayHide) {
        Engine::FrameLoop& loop = Engine::FrameLoop::Instance();
        loop.Cancel(_timedHide);
        _timedHide = loop.CallAfter(InfoHintSeconds, Bind<&LiveStartup::HideInfoHint>(this), this);
    }
}

void LiveStartup::HideInfoHint() {
    _info->GetSceneObject().SetActive(false);
}

} // namespace Wallkeep::GameMain
