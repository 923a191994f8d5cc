#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "easy_asset/preload_bundles_operation.h"
#include "launcher/live/live_controller.h"
#include "launcher/panels/asset_bundle_loading_progress_bar.h"
#include "launcher/panels/download_test_panel.h"
#include "launcher/panels/live_tips.h"
#include "launcher/panels/privacy_board.h"
#include "launcher/panels/ui_notice_board.h"
#include "launcher/startup/live_startup.h"
#include "platform/engine/preferences.h"
#include "platform/engine/scene_template.h"
#include "tests/support/launcher/launcher_test.h"

namespace Wallkeep::GameMain {
namespace {

/// The launcher waits at its maintenance notice.
class PanelsTest : public LauncherTest {
protected:
    PanelsTest() {
        StartServers();
        _answer.IsRunning = false;
        Publish();
        Launch();
        AwaitStep("3 ok");
    }

    /// Adds a tree under the scene's root.
    template <class Panel>
    Panel& Add(const Json& description) {
        return *Engine::SceneTemplate::Instantiate(Engine::SceneTemplate::Load(description),
                                                   &Find("").GetTransform())
                    .GetComponent<Panel>();
    }

    Engine::Toggle& ToggleAt(std::string_view path) {
        return *Find(path).GetComponent<Engine::Toggle>();
    }
};

TEST_F(PanelsTest, ATextFallsBackToEnglishAndThenToItsKey) {
    const LiveStartup& startup = *Find("").GetComponent<LiveStartup>();
    Engine::Device::Instance().Language = Engine::SystemLanguage::ChineseSimplified;
    EXPECT_EQ(startup.GetLanguage("OK"), "同意");
    EXPECT_EQ(startup.GetLanguage("STR_NETWORK_DOWNLOAD_SPEED"), "{0:F1} KB/s");
    EXPECT_EQ(startup.GetLanguage("Nothing"), "Nothing");
}

TEST_F(PanelsTest, TheFirstTipComesTwiceWhenTheListStartsOver) {
    LiveTips& tips = *Find("Tips").GetComponent<LiveTips>();
    int& languageId = LiveController::Instance().RequireConfig().LanguageId;
    languageId = 2;
    tips.Init();
    Find("Tips").SetActive(true);
    Pass(0.0f);
    Pass(0.5f);

    std::string order;
    for (int i = 0; i < 8; ++i) {
        Pass(3.0f);
        order += TextOf("Tips").substr(std::size("STR_Tips"));
    }
    EXPECT_EQ(order, "12345112");
    languageId = 1;
    EXPECT_EQ(tips.GetLanguage("STR_Tips_2"), "每次升级都可以抽取技能卡。");
}

TEST_F(PanelsTest, TheNoticeBoardHasATabForEachNotice) {
    Json description = Json::Parse(R"({"Name": "Board", "Components": [{"Type": "Engine.Text"},
        {"Type": "GameMain.UINoticeBoard", "m_Text": "", "m_togPage": ["0", "1", "2"]}]})");
    Json& tabs = description.Set("Children", Json::Array());
    for (int i = 0; i < 3; ++i) {
        tabs.Add(Json::Parse(Format(
            R"({{"Name": "{0}", "Components": [{{"Type": "Engine.Toggle"}}, {{"Type": "Engine.Text"}},
                {{"Type": "GameMain.UINoticeBoardToggleBtn",
                  "m_Btn": "{0}", "m_BtnText1": "{0}", "m_BtnText2": "{0}"}}]}})",
            i)));
    }
    auto& board = Add<UINoticeBoard>(description);
    auto& notices = LiveController::Instance().RequireClientConfig().GameNotices;
    notices = std::vector<GameNotice>{{"News", "first"}, {"Event", "second"}};

    board.Init();
    EXPECT_EQ(TextOf("Board"), "first");
    EXPECT_EQ(TextOf("Board/1"), "Event");
    EXPECT_FALSE(IsShown("Board/2"));
    ToggleAt("Board/1").Click();
    ToggleAt("Board/2").SetOn(true);
    board.OnTog0Change(false);
    EXPECT_EQ(TextOf("Board"), "second");

    notices.reset();
    board.Init();
    EXPECT_EQ(TextOf("Board"), "");
}

TEST_F(PanelsTest, ThePrivacyToggleMirrorsTheStoredConsent) {
    Engine::Preferences::Instance().SetInt("AgreePrivacyKey", 2);
    auto& board = Add<PrivacyBoard>(Json::Parse(R"({"Name": "Board", "Components": [
        {"Type": "Engine.Toggle"}, {"Type": "GameMain.PrivacyBoard", "_button": ""}]})"));
    EXPECT_FALSE(ToggleAt("Board").IsOn());
    ToggleAt("Board").Click();
    EXPECT_TRUE(PrivacyHelper::GetAgreePrivacy());

    board.Hide();
    PrivacyHelper::SetAgreePrivacy(false);
    board.Show();
    EXPECT_FALSE(ToggleAt("Board").IsOn());
}

TEST_F(PanelsTest, TheLoadingBarShowsProgressOnlyOnceInitGaveItsTexts) {
    auto& bar = Add<AssetBundleLoadingProgressBar>(Json::Parse(R"({"Name": "Bar", "Components": [
        {"Type": "GameMain.AssetBundleLoadingProgressBar", "_downloadSpeed": "Speed",
         "_downloadedPercentText": "Percent", "_downloadedFileSizeText": "Size",
         "_downloadedProgressBar": "Slider"}],
        "Children": [{"Name": "Speed", "Components": [{"Type": "Engine.Text"}]},
                     {"Name": "Percent", "Components": [{"Type": "Engine.Text"}]},
                     {"Name": "Size", "Components": [{"Type": "Engine.Text"}]},
                     {"Name": "Slider", "Components": [{"Type": "Engine.Slider"}]}]})"));
    EasyAsset::PreLoadBundlesOperation run(nullptr, std::nullopt, 1);
    bar.StartPreload(run);
    EXPECT_THAT([&] { run.OnLoadProgressCallback(2, 1, 2 << 20, 1 << 20); },
                testing::ThrowsMessage<InvalidOperationException>(testing::HasSubstr("Init")));
    EXPECT_EQ(TextOf("Bar/Size"), "");

    bar.Init([](std::string_view key) { return std::string(key) + " {0:F0}"; });
    run.OnLoadProgressCallback(2, 1, 2 << 20, 1 << 20);
    EXPECT_EQ(TextOf("Bar/Size"), "(1.00M/2.00M)");
    EXPECT_EQ(TextOf("Bar/Percent"), "50.0%");
    EXPECT_THAT(TextOf("Bar/Speed"), testing::StartsWith("STR_NETWORK_DOWNLOAD_SPEED "));
    EXPECT_TRUE(IsShown("Bar"));
    run.OnLoadOverCallback(run, true);
    EXPECT_FALSE(IsShown("Bar"));
    bar.UnInit();
}

TEST_F(PanelsTest, TheManualPanelDownloadsIntoThePersistentFolder) {
    auto& panel = Add<GameMain::Test>(Json::Parse(R"({"Name": "Manual",
        "Components": [{"Type": "GameMain.Test", "_url": "Url", "_path": "Path"}],
        "Children": [{"Name": "Url", "Components": [{"Type": "Engine.InputField"}]},
                     {"Name": "Path", "Components": [{"Type": "Engine.InputField"}]}]})"));
    Pass(0.0f);
    Find("Manual/Url").GetComponent<Engine::InputField>()->Content =
        _servers->Content.GetUrl() + "/Android/apploader";
    panel.OnClickStart();

    const std::string target = _data.PathOf("persistent/base");
    Await([&] { return std::filesystem::exists(target); });
    EXPECT_EQ(ReadAllBytes(target), ReadAllBytes(_servers->Root.PathOf("Android/apploader")));
}

} // namespace
} // namespace Wallkeep::GameMain
