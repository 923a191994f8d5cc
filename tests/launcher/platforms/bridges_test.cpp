#include "base/format.h"
#include "launcher/platforms/ios_native.h"
#include "launcher/platforms/qq_game_hall.h"
#include "launcher/platforms/system_info.h"
#include "launcher/platforms/u8_wx_mini_game_native.h"
#include "platform/engine/application.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::GameMain {
namespace {

class BridgesTest : public ProcessTest {
protected:
    struct Case {
        const char* Method;
        const char* Argument;
        /// The callback and its arguments. Empty when the message must fail.
        std::string Expected;
    };

    auto Recorder(std::string name) {
        return [this, name](auto& /*bridge*/, const auto&... arguments) {
            _heard += name;
            ((_heard += Format(" {0}", arguments)), ...);
        };
    }

    /// Sends each message before `listen` has set the callbacks, and again afterwards.
    void Check(std::string_view object, FunctionRef<void()> listen,
               const std::vector<Case>& cases) {
        for (const bool isListening : {false, true}) {
            for (const auto& [method, argument, expected] : cases) {
                Engine::SendMessage(object, method, argument);
                EXPECT_EQ(std::exchange(_heard, {}), isListening ? expected : "") << method;
                EXPECT_EQ(_log.Take().size(), expected.empty() ? 1u : 0u) << method;
            }
            listen();
        }
    }

private:
    EngineLogRecorder _log;
    std::string _heard;
};

TEST_F(BridgesTest, IOSMessagesReachTheirCallbacks) {
    IOSNative& ios = IOSNative::Instance();
    const auto listen = [&] {
        ios.OnShare = Recorder("share");
        ios.OnTakePhotoSuccess = Recorder("photo");
        ios.OnTakePhotoCancel = Recorder("no photo");
        ios.OnSaveImageSuccess = Recorder("saved");
        ios.OnSaveImageFail = Recorder("not saved");
        ios.OnPaySuccess = Recorder("paid");
        ios.OnPayFail = Recorder("not paid");
        ios.OnPayCancel = Recorder("cancelled");
        ios.OnLogin = Recorder("login");
        ios.OnGetAuthorizationStatus = Recorder("status");
    };
    Check(
        "IOSNative", listen,
        {{"NotifyShare", R"({"Success": true, "Context": "c"})", "share True c"},
         {"NotifyShare", "{", ""},
         {"NotifyTakePhotoSuccess", "QUJD", "photo QUJD"},
         {"NotifyTakePhotoCancel", "x", "no photo"},
         {"NotifySaveImageSuccess", "x", "saved"},
         {"NotifySaveImageFail", "x", "not saved"},
         {"NotifyPaySuccess", R"({"Receipt": "r", "IsOnlyCheckPay": true})", "paid r True"},
         {"NotifyPayFail", R"({"ErrorMsg": "m", "ErrorDetail": "d"})", "not paid m d"},
         {"NotifyPayFail", R"({"ErrorMsg": "m", "ErrorDetail": null})", "not paid m "},
         {"NotifyPayCancel", "x", "cancelled"},
         {"NotifyLogin",
          R"({"Mode": 1, "Success": true, "AccountType": "QQ", "Account": "a", "RawRequest": "r"})",
          "login BindThird True QQ a r"},
         {"NotifyGetAuthorizationStatus", "-1", "status -1"},
         {"NotifyGetAuthorizationStatus", "1.5", ""},
         {"NotifyNothing", "", ""}});
}

TEST_F(BridgesTest, MiniGameMessagesReachTheirCallbacks) {
    U8WXMiniGameNative& game = U8WXMiniGameNative::Instance();
    const auto listen = [&] {
        game.OnInitSuccess = Recorder("in");
        game.OnInitFail = Recorder("out");
        game.OnPaySuccess = Recorder("paid");
        game.OnPayFail = Recorder("not paid");
        game.OnShowRewardAdSuccess = Recorder("shown");
        game.OnShowRewardAdFail = Recorder("not shown");
    };
    Check("U8WXMiniGameNative", listen,
          {{"NotifyInitSuccess", "a", "in a"},
           {"NotifyInitFail", "e", "out e"},
           {"NotifyPaySuccess", "", "paid"},
           {"NotifyPayFail", "e", "not paid e"},
           {"NotifyShowRewardAdSuccess", "7", "shown 7"},
           {"NotifyShowRewardAdFail", R"({"id": 7, "errorMsg": "e"})", "not shown 7 e"},
           {"NotifyShowRewardAdFail", "[]", ""},
           {"NotifyNothing", "", ""}});
}

TEST_F(BridgesTest, TheIOSDeviceIsDescribedByWhatItHasReported) {
    SystemInfo::SetInstance(std::make_shared<IOSSystemInfo>());
    EXPECT_EQ(SystemInfo::Instance().GetDeviceInfo(), "iOS \n\n");

    Engine::SendMessage("IOSNative", "NotifyGetSystemVersion", "15.2");
    for (const auto& [identifier, name] : {std::pair{"iPhone12,1", "iPhone 11"},
                                           {"iPad8,1", "iPad Pro (11-inch)"},
                                           {"iPad8,11", "iPad Pro 4 (12.9-inch)"},
                                           {"iPhone99,1", "iPhone99,1"}}) {
        Engine::SendMessage("IOSNative", "NotifyGetDeviceInfo", identifier);
        EXPECT_EQ(SystemInfo::Instance().GetDeviceInfo(), Format("iOS 15.2\n{0}\n", name));
    }
}

TEST_F(BridgesTest, TheHallsParametersAreTakenFromWellFormedPartsOnly) {
    QQGameHallOpenParams& params = QQGameHallOpenParams::Instance();
    params.Init();
    EXPECT_EQ(params.Id, std::nullopt);

    auto& commandLine = Engine::Application::Instance().CommandLine;
    commandLine = {"game", "-QQGameHall", "Key=k,PROCPARA=p"};
    params.Init();
    commandLine.back() = "ID=1,Key=a=b,PfKey=,ID=2,ProcPara=q,stray";
    params.Init();
    EXPECT_EQ(params.Id, "2");
    EXPECT_EQ(params.Key, "k");
    EXPECT_EQ(params.PfKey, "");
    EXPECT_EQ(params.ProcPara, "p");
}

} // namespace
} // namespace Wallkeep::GameMain
