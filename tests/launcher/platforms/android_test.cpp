#include "base/exception.h"
#include "launcher/platforms/android_native.h"
#include "launcher/platforms/android_utility.h"
#include "launcher/platforms/system_info.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/native/recording_java.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::GameMain {
namespace {

using namespace AndroidUtility;
using testing::ElementsAre;

using AndroidTest = ProcessTest;

template <class Result>
struct Query {
    const char* JavaMethod;
    Result (*Ask)();
};

template <class Result>
void CheckQueries(Result answer, std::initializer_list<Query<Result>> queries) {
    for (const auto& [method, ask] : queries) {
        ResetProcessState();
        EXPECT_EQ(ask(), Result()) << method << " without Android";
        Native::RecordingJava::Install().Answers[method] = answer;
        EXPECT_EQ(ask(), answer) << method;
    }
}

TEST_F(AndroidTest, QueriesGiveTheJavaAnswerOrANeutralOne) {
    CheckQueries<bool>(true, {{"showAutostartSetting", ShowAutostartSetting},
                              {"isQQInstalled", IsQQInstalled},
                              {"isWeiXinInstalled", IsWeiXinInstalled},
                              {"supportedOAID", SupportedOAID},
                              {"isMobileDataEnabled",
                               [] { return SystemInfo::Instance().IsMobileDataEnabled(); }}});
    CheckQueries<std::int64_t>(8'000'000'000,
                               {{"getTotalMem", GetTotalMem}, {"getAvailMem", GetAvailMem}});
    CheckQueries<std::string>(
        "text", {{"getIMEI", GetIMEI},
                 {"getAndroidID", GetAndroidID},
                 {"getOAID", GetOAID},
                 {"getMacAddress", GetMacAddress},
                 {"getTextFromClipboard", GetTextFromClipboard},
                 {"getChannelId", GetChannelId},
                 {"getDeviceInfo", [] { return SystemInfo::Instance().GetDeviceInfo(); }},
                 {"getNetworkOperatorName",
                  [] { return SystemInfo::Instance().GetNetworkOperatorName(); }}});
}

TEST_F(AndroidTest, CommandsGoToOneSdkObjectWithTheirArguments) {
    const auto sendAll = [] {
        InstallApk("/data/Package.apk");
        CopyTextToClipboard("code");
        RequestPermissions(std::vector<std::string>{"CAMERA", "STORAGE"});
        RequestPermissions({});
        RestartProcess();
        KillAll();
    };
    sendAll();
    EXPECT_EQ(Engine::World::Instance().Find("AndroidNative"), nullptr);

    const Native::RecordingJava& java = Native::RecordingJava::Install();
    sendAll();
    EXPECT_THAT(java.GetCalls(),
                ElementsAre("getPlatformSdk()", R"(installApk("/data/Package.apk"))",
                            R"(copyTextToClipboard("code"))",
                            R"(requestPermissions(["CAMERA", "STORAGE"]))",
                            "requestPermissions([])", "restartProcess()", "killAll()"));
}

TEST_F(AndroidTest, JavaFailuresReachTheCaller) {
    Native::RecordingJava& java = Native::RecordingJava::Install();
    java.Answers["getChannelId"] = 7;
    EXPECT_THROW(GetChannelId(), InvalidCastException);
    java.OnCall += [](std::string_view, const Native::JavaArguments&) { throw IOException("no"); };
    EXPECT_THROW(InstallApk("a"), IOException);
}

TEST_F(AndroidTest, TheScenesBridgeIsAdoptedAndSurvivesTheScene) {
    auto& placed = Engine::SceneObject::Create("AndroidNative").AddComponent<AndroidNative>();
    EXPECT_EQ(&AndroidNative::Instance(), &placed);
    Engine::World::Instance().UnloadScene();
    EXPECT_EQ(&AndroidNative::Instance(), &placed);
    EXPECT_EQ(Engine::World::Instance().GetObjectCount(), 1u);
}

TEST_F(AndroidTest, MessagesReachTheHandlerOfTheirIdWhileItIsRegistered) {
    EngineLogRecorder log;
    AndroidNative& bridge = AndroidNative::Instance();
    std::vector<std::string> params;
    bridge.RegisterMessageHandler("pay", [&](const Json& param) {
        if (param.IsNull()) {
            bridge.UnregisterMessageHandler("pay");
        }
        params.push_back(param.ToString());
    });
    EXPECT_THROW(bridge.RegisterMessageHandler("pay", nullptr), ArgumentException);
    bridge.UnregisterMessageHandler("unknown");

    for (const char* json :
         {R"({"Id": "pay", "Param": {"Result": 1}})", R"({"Id": "other"})", R"({"Param": 2})",
          "{broken", R"({"Id": "pay"})", R"({"Id": "pay", "Param": 3})"}) {
        Engine::SendMessage("AndroidNative", "HandleMessage", json);
    }
    EXPECT_THAT(params, ElementsAre(R"({"Result":1})", "null"));
    EXPECT_THAT(log.Take(), ElementsAre(testing::StartsWith("Exception:")));
}

} // namespace
} // namespace Wallkeep::GameMain
