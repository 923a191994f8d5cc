/*
 * Checks that startup messages become analytics events. The fixture installs a recording SDK and a
 * configuration, then lets the reporter subscribe; a test publishes messages and reads back the
 * calls, events and log lines. The first step also starts the SDK, so tests about steps publish
 * LiveStartupAwakeMsg before anything else. Two further tests use the helper directly and check
 * that the device id is kept on disk.
 */
#include "launcher/analytics/td_reporter.h"

#include "base/format.h"
#include "base/temp_folder.h"
#include "common/messaging/pub_sub_system.h"
#include "launcher/analytics/td_helper.h"
#include "launcher/app/app_unique_id.h"
#include "launcher/app/app_version.h"
#include "launcher/live/live_configuration.h"
#include "launcher/startup/step_messages.h"
#include "platform/analytics/recording_sdk.h"
#include "platform/engine/folders.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::GameMain {
namespace {

using namespace PubSubMsgs;
using Analytics::Properties;
using testing::ElementsAre;

class TDReporterTest : public ProcessTest {
protected:
    TDReporterTest() {
        // The configuration is shared, not fixed at Init: a test can still change it, because it
        // is read when the first step arrives.
        Configuration->TDConfig = std::make_shared<TDConfig>(TDConfig{"app", "http://stats", {}});
        LiveConfiguration::Instance().Init(Configuration);
        TDReporter::Init();
    }

    static void Publish(const auto&... messages) { (PubSubSystem::Publish(messages), ...); }

    // The order matters, since the expected events are listed in the same one. Each failure comes
    // before the success of the same step.
    static void PublishEveryLaterStep() {
        Publish(LiveStartupDelayStartEndMsg{}, LiveStartupOnRequestFailMsg{},
                LiveStartupOnRequestSuccessMsg{}, LiveStartupOnClickUpgradeBtnMsg{},
                LiveStartupOnDownloadUpgradePackageFailMsg{}, LiveStartupOnInstallApkMsg{},
                LiveStartupDoDownloadPreloadBundlesMsg{},
                LiveStartupOnDownloadOverCallbackMsg{false},
                LiveStartupOnDownloadOverCallbackMsg{true}, LiveStartupDoPreloadBundlesMsg{},
                LiveStartupOnLoadOverCallbackMsg{false}, LiveStartupOnLoadOverCallbackMsg{true},
                LiveStartupEnterLobbyMsg{});
    }

    EngineLogRecorder Log;
    // Installed while the members are set up, so it is in place before the constructor's body
    // starts the reporter.
    Analytics::RecordingSdk& Sdk = Analytics::RecordingSdk::Install();
    std::shared_ptr<CustumLiveConfiguration> Configuration =
        std::make_shared<CustumLiveConfiguration>();
};

TEST_F(TDReporterTest, TheFirstStepStartsTheSdkAndAdoptsItsDeviceId) {
    Publish(LiveStartupAwakeMsg{});

    // The id is set before the first event, so that event already belongs to the device. The
    // event's timer is started again after each Track, which makes the next step measure from this
    // one.
    EXPECT_THAT(
        Sdk.GetCalls(),
        ElementsAre("Start app http://stats", "EnableAutoTrack All {}",
                    "SetDistinctId " + Sdk.GetDeviceId(),
                    R"(SetSuperProperties {"game_version":"1.0.0","platform_type":"Android"})",
                    "TimeEvent start_game", "Track start_game", "TimeEvent start_game"));
    EXPECT_EQ(AppUniqueId::Instance().GetValue(), Sdk.GetDeviceId());
    EXPECT_THAT(Log.Take(), ElementsAre("Info: --- TDHelper: AppId: app, ServerUrl: http://stats"));
}

TEST_F(TDReporterTest, WithoutAConfigurationStepsGoToTheUnstartedSdk) {
    Configuration->TDConfig = nullptr;
    // Set before the first step, so that an id adopted from the SDK would show as a change.
    AppUniqueId::Instance().SetValue("mine");
    Publish(LiveStartupAwakeMsg{});

    EXPECT_THAT(Log.Take(),
                ElementsAre("Error: --- TDHelper: The file TDConfig.json is not found!"));
    // Start, EnableAutoTrack and SetDistinctId are all left out, but the step itself is still
    // tracked.
    EXPECT_THAT(Sdk.GetCalls().at(0), testing::StartsWith("SetSuperProperties"));
    EXPECT_EQ(Sdk.GetEvents().size(), 1u);
    EXPECT_EQ(AppUniqueId::Instance().GetValue(), "mine");
}

TEST_F(TDReporterTest, EachMessageIsOneEventUntilUninit) {
    Publish(LiveStartupAwakeMsg{});
    PublishEveryLaterStep();
    TDReporter::Uninit();
    // The same messages once more: if the reporter were still subscribed, the list below would
    // come out twice as long.
    Publish(LiveStartupAwakeMsg{});
    PublishEveryLaterStep();

    const auto succeeded = [](std::string_view id, std::string_view name) {
        // Doubled braces stand for single ones in the result, and the id goes in without quotes,
        // so "3.1" yields {"step_id":3.1, with a number. The result 成功 means success.
        return Format(R"({{"step_id":{0},"step_name":"{1}","result":"成功"}})", id, name);
    };
    const auto failed = [](std::string_view id, std::string_view name, std::string_view reason) {
        // The result 失败 means failure. The reasons used below are 网络异常, a network error, and 程序异常,
        // a program error.
        return Format(R"({{"step_id":{0},"step_name":"{1}","result":"失败","fail_reason":"{2}"}})",
                      id, name, reason);
    };
    std::vector<std::string> events;
    for (const Analytics::TrackedEvent& event : Sdk.GetEvents()) {
        EXPECT_EQ(event.Name, "start_game");
        events.push_back(event.Properties.ToString());
    }
    // Fourteen events for the fourteen messages before Uninit. Steps 3, 3.2, 5 and 7 appear twice,
    // first failed and then succeeded, under one id. Only the preload in step 7 blames the program
    // rather than the network.
    EXPECT_THAT(events, testing::ElementsAreArray({
                            succeeded("1", "Loading启动"),
                            succeeded("2", "请求版本信息开始"),
                            failed("3", "请求版本信息结束", "网络异常"),
                            succeeded("3", "请求版本信息结束"),
                            succeeded("3.1", "开始下载最新版本安装包"),
                            failed("3.2", "下载最新版本安装包", "网络异常"),
                            succeeded("3.2", "下载最新版本安装包"),
                            succeeded("4", "创建资源下载请求"),
                            failed("5", "资源下载结果", "网络异常"),
                            succeeded("5", "资源下载结果"),
                            succeeded("6", "创建预加载操作"),
                            failed("7", "预加载操作", "程序异常"),
                            succeeded("7", "预加载操作"),
                            succeeded("8", "加载热更代码加载器"),
                        }));
}

TEST_F(TDReporterTest, AStepIsTimedFromTheLastAndTheNewVersionFollowsTheHandOver) {
    // The clock has to be replaced before the first step, because that step starts the timer that
    // the next event reads.
    ManualClock& clock = ManualClock::Install();
    Publish(LiveStartupAwakeMsg{});
    clock.AdvanceMilliseconds(700);
    AppVersion::Instance().SetVersion("1.0.9");
    Publish(LiveStartupEnterLobbyMsg{});

    const Analytics::TrackedEvent& handOver = Sdk.GetEvents().at(1);
    EXPECT_EQ(handOver.Duration, TimeSpan::FromMilliseconds(700));
    // The hand-over is tracked first and the shared properties are refreshed afterwards, so this
    // event still carries 1.0.0 although 1.0.9 was already set.
    EXPECT_EQ(handOver.SuperProperties.At("game_version"), Json("1.0.0"));
    EXPECT_EQ(TDHelper::GetSuperProperties().ToString(),
              R"({"game_version":"1.0.9","platform_type":"Android"})");
}

TEST_F(TDReporterTest, TheHelperServesTheApplication) {
    TDHelper::Login(-42);
    // No startup step is published here, so the events are just these two. Properties can be
    // filled in by a callback or handed over ready made.
    TDHelper::Track("buy", [](Properties& properties) { properties.Set("price", 6); });
    TDHelper::Logout();
    TDHelper::Track("leave", TDHelper::FillProperties());
    // This goes to the user's properties and is not an event, so the count below stays at two.
    TDHelper::UserSet([](Properties& properties) { properties.Set("level", 3); });

    const auto& events = Sdk.GetEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].AccountId, "-42");
    EXPECT_EQ(events[0].Properties.ToString(), R"({"price":6})");
    EXPECT_EQ(events[1].AccountId, "");
    EXPECT_EQ(events[1].Properties.ToString(), "{}");
    EXPECT_EQ(Sdk.GetUserProperties().ToString(), R"({"level":3})");
}

using RecordingSdkTest = ProcessTest;

TEST_F(RecordingSdkTest, TheDeviceIdOutlastsTheProcess) {
    // Resetting the process state forgets what is in memory, so an id that comes back must have
    // been read from the folder. The lambda returns a copy, which outlives the next reset.
    const auto startIn = [](const TempFolder& device) {
        ResetProcessState();
        Engine::SetFolders(Engine::Folders::Under(device.GetPath()));
        return Analytics::GetSdk().GetDeviceId();
    };
    const TempFolder device;
    const std::string id = startIn(device);
    EXPECT_EQ(startIn(device), id);
    // The temporary folder lives until the call is over, and a device with a folder of its own
    // gets an id of its own.
    EXPECT_NE(startIn(TempFolder()), id);
}

} // namespace
} // namespace Wallkeep::GameMain
