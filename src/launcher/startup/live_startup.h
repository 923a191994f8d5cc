#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/task.h"
#include "base/unique_action.h"
#include "easy_asset/fwd.h"
#include "launcher/live/client_config.h"
#include "launcher/networking/file_download_speend_cal.h"
#include "launcher/startup/language_table.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/ui.h"

namespace Wallkeep::GameMain {

class AssetBundleLoadingProgressBar;
class ILiveController;
class LiveTips;
class PrivacyBoard;
class ResourceLoader;
class SimpleProgressBar;

namespace LiveStartupSwitchHelper {

/// By the present client configuration. `None` is always on.
bool SwitchIsOn(LiveSwitchNames name);

} // namespace LiveStartupSwitchHelper

/// The component of the first scene, and the application's entry point. It leads from the version
/// request through privacy consent, package upgrade and the necessary bundles to the hand-over to
/// the application module, and publishes each step; see `step_messages.h`. Whatever fails on the
/// way is tried again, without limit: the version check, the download and the preload at once after
/// their first failure, and 5 s of real time after each further failure in a row.
class LiveStartup final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<LiveStartup>& fields);

    /// The string table's text in the device's language.
    std::string GetLanguage(std::string_view key) const;

    /// During maintenance, the eleventh click opens the tester panel.
    void OnClickTitle();
    void OnClickWhiteTestConfirm();
    /// Opens the link to the players' support group.
    void OnClickQQ();
    /// The button has no effect in a player's build.
    void OnClickCleanFileCache() {}
    void OnClickAgreePrivacy();
    void OnClickAgreeDownloadAssets();
    void OnClickUpgradeBtn();
    /// Closes the real-name hint, which holds up the hand-over.
    void OnClickClose();
    void OnClickQuit();

protected:
    void DoCreate() override;
    void DoStart() override;
    void DoFocusChanged(bool focused) override;
    void DoDestroy() override;

private:
    static constexpr int SpeedWindowSeconds = 2;

    /// The steps that are repeated when they fail. None runs again once it has succeeded, so the
    /// count of failures in a row starts over only when another step fails.
    enum class RepeatedStep { None, VersionCheck, Download, Preload };

    /// Has `Handler` hear the event for as long as `subscriptions` holds it.
    template <auto Handler>
    void Follow(auto& event, std::vector<Subscription>& subscriptions) {
        subscriptions.push_back(event.Subscribe(Bind<Handler>(this)));
    }

    // From the first frame to the version answer: live_startup.cpp.
    Task<> DelayStart();
    void StartController();
    void SetupScreen();
    void ShowHelpLine();
    void FollowController();
    void OnRequestSuccess(ILiveController& sender);
    void OnRequestFail(ILiveController& sender);
    void PreLoadResource();
    Engine::SceneObject& GetSizeHintPanel() const;
    void ShowInfoHint(std::string text, bool delayHide);
    void HideInfoHint();

    // live_startup_upgrade.cpp
    void ShowUpgradeDialog();
    void CloseUpgradeDialog();
    void OnDownloadUpgradePackageProgress(ILiveController& sender, int percent);
    void OnDownloadUpgradePackageFail(ILiveController& sender);
    void OnInstallApk(ILiveController& sender, const std::string& path);

    // From the manifest to the hand-over: live_startup_resources.cpp.
    void FollowResourceLoader();
    void OnLoaderStartDownloadingManifest();
    void OnResourceLoaderInitialized(ResourceLoader& loader);
    void ResLoaderOnError(const std::string& error);
    void DecompressTotalFileChanged(int finished, int total);
    void DecompressCompleted(bool isDecompress);
    void DownloadBundles();
    void OnDownloadOverCallback(EasyAsset::AsyncOperation& run, bool isSucceed);
    void PreloadBundles();
    void OnLoadOverCallback(EasyAsset::AsyncOperation& run, bool isSucceed);
    void OnStartLoadFile(const std::string& fileName, std::int64_t sizeBytes);
    void OnLoadProgressChanged(int totalLoadCount, int currentLoadCount,
                               std::int64_t totalLoadBytes, std::int64_t currentLoadBytes);
    void OnLoadError(const std::string& fileName, const std::string& error);
    void DoAfterResLoaderIsReady();
    void EnterLobby();
    /// Runs a step again that has failed: at once the first time, and after a pause when it fails
    /// again, so that a file that stays spoiled is not fetched without end.
    void Repeat(RepeatedStep step, UniqueAction again);

    // What the scene sets.
    Engine::Ref<AssetBundleLoadingProgressBar> _loadingProgressDisplay;
    Engine::Ref<SimpleProgressBar> _upgradeProgressBar;
    Engine::Ref<Engine::Text> _progressHint;
    Engine::Ref<Engine::Image> _info;
    Engine::Ref<Engine::Text> _infoHint;
    Engine::Ref<Engine::SceneObject> _upgradeDialog;
    Engine::Ref<Engine::Text> _upgradeTitle;
    Engine::Ref<Engine::Text> _upgradeCurrentVersion;
    Engine::Ref<Engine::Text> _upgradeLastVersion;
    Engine::Ref<Engine::Text> _upgradeBtnText;
    Engine::Ref<LiveTips> _Tips;
    /// Its parent is the panel that is shown and hidden.
    Engine::Ref<Engine::Text> _resourceSizeHint;
    Engine::Ref<PrivacyBoard> _privacyBoard;
    Engine::Ref<Engine::Text> _privacyText;
    Engine::Ref<Engine::Text> _privacyUserProtocolText;
    Engine::Ref<Engine::Text> _privacyPrivteText;
    Engine::Ref<Engine::Text> _privacyOKText;
    Engine::Ref<Engine::Text> _privacyCancelText;
    Engine::Ref<Engine::Text> _privacyTitleText;
    Engine::Ref<Engine::Text> _HelpTipsText;
    Engine::Ref<Engine::Button> _btnJoinQQGroup;
    Engine::Ref<Engine::CanvasScaler> m_CanvasScaler;
    /// The reference resolutions of the portrait and the landscape layout.
    Vector2 m_VertalSize;
    Vector2 m_HorizontalSize;
    Engine::Ref<Engine::SceneObject> _pnlWhiteTest;
    Engine::Ref<Engine::InputField> _edtWhiteTest;
    Engine::Ref<Engine::SceneObject> _realNameDialog;

    LanguageTable _languages;
    int _titleClickCount = 0;
    /// Maintenance and privacy lie behind, and no later answer or click goes through them again.
    bool _isAdmitted = false;
    Engine::CallId _timedHide{};
    FileDownloadSpeendCal _speendCal{SpeedWindowSeconds};
    double _lastReportTime = 0.0;
    std::vector<Subscription> _serviceEvents;
    /// Of the download or preload that is running.
    std::vector<Subscription> _runEvents;
    RepeatedStep _failingStep = RepeatedStep::None;
    int _failuresInARow = 0;
};

} // namespace Wallkeep::GameMain
