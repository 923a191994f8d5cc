/*
 * Drives the live controller, which asks a version server for the client config, through its
 * answers, failures and repeats, and checks the decisions made from that config: upgrades, notices
 * and operation reports. The fixture installs a local configuration and records outcomes through
 * the controller's events. A test starts the controller, requests, and steps frames of zero length
 * until an outcome arrives; a repeat is due 5 s after a failure or a maintenance answer, so tests
 * step those seconds explicitly.
 */
#include "launcher/live/live_controller.h"

#include "launcher/app/app_unique_id.h"
#include "launcher/live/live_configuration.h"
#include "launcher/live/package_id.h"
#include "platform/engine/application.h"
#include "sample/services/report_server.h"
#include "sample/services/version_server.h"
#include "tests/support/base/hostile_http_server.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/common/common_test.h"
#include "tests/support/engine/engine_log_recorder.h"
#include "tests/support/engine/step_until.h"

namespace Wallkeep::GameMain {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ClientConfigTest, EveryMemberIsWrittenAndAbsenceSurvives) {
    const auto config = FromJson<ClientConfig>(
        R"({"zerodownloadspeedtimeoutsec": 0, "qqgroup": "", "Unknown": 1, "AgentUrls": [],
            "GameNotices": [{"title": "Hi"}], "ControlSwitches": {"On": true, "Off": false},
            "ExtraParams": {"Key": "Value"}})",
        {.IgnoreCase = true});
    // A timeout written as 0 reads as 10, while one that is absent, as in the empty config below,
    // stays 0.
    EXPECT_EQ(config.GetZeroDownloadSpeedTimeOutSec(), 10);
    EXPECT_TRUE(config.GetControlSwitchState("On"));
    // Member names were read without regard to case, but the keys inside a map keep theirs: `on`
    // is not `On`.
    EXPECT_FALSE(config.GetControlSwitchState("Off") || config.GetControlSwitchState("on"));
    EXPECT_EQ(config.GetExtraParam("Key"), "Value");

    const Json written = ToJson(config);
    // Unset members are written as null, so the count covers the whole type and changes when a
    // member is added. Empty text, an empty array and null stay distinct.
    EXPECT_EQ(written.GetMembers().size(), 62u);
    EXPECT_EQ(written.At("QQGroup"), Json(""));
    EXPECT_EQ(written.At("AgentUrls"), Json::Array());
    EXPECT_TRUE(written.At("Version").IsNull() && written.At("GameServers").IsNull());
    EXPECT_EQ(written.At("GameNotices").ToString(), R"([{"Title":"Hi","Content":null}])");
    EXPECT_EQ(ToJson(written.As<ClientConfig>()), written);

    const auto empty = FromJson<ClientConfig>("{}");
    EXPECT_EQ(empty.GetZeroDownloadSpeedTimeOutSec(), 0);
    EXPECT_FALSE(empty.GetControlSwitchState("On"));
    EXPECT_EQ(empty.GetExtraParam("Key"), "");
}

// The third part of 3-hw-x is dropped, so a channel that contains a dash does not survive Make
// followed by Parse. Without a leading platform number, as in -3, there is no result.
TEST(PackageIdTest, JoinsAndSplitsPlatformAndChannel) {
    EXPECT_EQ(PackageId::Make(3, ""), "3");
    EXPECT_EQ(PackageId::Make(3, "hw"), "3-hw");
    EXPECT_EQ(PackageId::Parse("3"), (PackageId{3, ""}));
    EXPECT_EQ(PackageId::Parse("3-hw-x"), (PackageId{3, "hw"}));
    EXPECT_FALSE(PackageId::Parse("x-1") || PackageId::Parse("") || PackageId::Parse("-3"));
}

class LiveControllerTest : public CommonTest {
protected:
    LiveControllerTest() {
        const auto local = std::make_shared<CustumLiveConfiguration>();
        local->LiveConfig = std::make_shared<LiveConfig>(
            LiveConfig{.PlatformId = 3, .ServerUrl = _server.GetUrl() + "/?{2}"});
        // The controller uses this same object until an answer replaces it, so tests can change
        // `_local` after Start and see the effect.
        local->ClientConfig = _local;
        LiveConfiguration::Instance().Init(local);
        _live.SetOperatingSystem(ClientOperatingSystem::Android);
        _live.OnRequest += [this](ILiveController&) { ++_requests; };
        _live.OnRequestSuccess += [this](ILiveController&) { _outcomes.push_back("answer"); };
        _live.OnRequestFail += [this](ILiveController&) { _outcomes.push_back("failure"); };
    }

    // Frames of 0 s let the network work go on without using up any of the 5 s before a repeat.
    std::vector<std::string> AwaitOutcomes() {
        StepUntil([&] { return !_outcomes.empty(); }, 0.0f);
        return std::exchange(_outcomes, {});
    }

    EngineLogRecorder _engineLog;
    Sample::VersionServer _server{R"({ "isrunning" : false })"};
    const std::shared_ptr<ClientConfig> _local = std::make_shared<ClientConfig>();
    LiveController& _live = LiveController::Instance();
    Engine::FrameLoop& _loop = Engine::FrameLoop::Instance();
    int _requests = 0;
    std::vector<std::string> _outcomes;
};

TEST_F(LiveControllerTest, MaintenanceRepeatsInRealTimeUntilTheDeviceIsATester) {
    _local->QQGroup = "local";
    _live.Start();
    EXPECT_THAT(_live.GetClientConfigJson(), testing::HasSubstr(R"("QQGroup":"local")"));
    // Game time stands still from here on, so the repeats below must be counted in real time.
    _loop.SetTimeScale(0.0f);
    _live.Request();
    // A request made while another is running is ignored, and so is the one made further down
    // while a repeat is pending: the count is still 1 after 4.5 s.
    _live.Request();
    EXPECT_THAT(AwaitOutcomes(), ElementsAre("answer"));
    EXPECT_EQ(_live.GetClientConfigJson(), R"({ "isrunning" : false })");
    // The answer replaces the local config as a whole and is not merged into it, so the group set
    // above is gone.
    EXPECT_EQ(_live.RequireClientConfig().QQGroup, std::nullopt);

    _live.Request();
    _loop.Step(4.5f);
    EXPECT_EQ(_requests, 1);
    // The repeat that is already due still goes out at 4.5 + 0.5 = 5 s. After its answer a
    // tester's device asks no more by itself, but a direct request still works.
    _live.SetIsWhiteList(true);
    _loop.Step(0.5f);
    EXPECT_THAT(AwaitOutcomes(), ElementsAre("answer"));
    _loop.Step(60.0f);
    EXPECT_EQ(_requests, 2);
    _live.Request();
    EXPECT_EQ(_requests, 3);
}

// The fixture's handler runs first and notes the answer, then this one throws and the request
// counts as failed as well. The log names the inner exception. The answer says the server is
// running, so the repeat after 5 s comes from the failure, not from maintenance.
TEST_F(LiveControllerTest, AFailingHandlerFailsTheRequestButKeepsTheAnswer) {
    _server.SetAnswer({.Body = R"({"IsRunning": true})"});
    _live.OnRequestSuccess += [](ILiveController&) {
        throw Exception("outer", std::make_exception_ptr(IOException("inner")));
    };
    _live.Start();
    _live.Request();
    EXPECT_THAT(AwaitOutcomes(), ElementsAre("answer", "failure"));
    EXPECT_THAT(GetErrors(), ElementsAre("IOException - inner"));
    EXPECT_TRUE(_live.RequireClientConfig().IsRunning);
    _loop.Step(5.0f);
    EXPECT_EQ(_requests, 2);
}

// A parse error normally quotes the text where it broke off, as the second answer shows with
// `noon`. Within the tester code that quotation must be left out.
TEST_F(LiveControllerTest, AnAnswerThatBreaksOffInTheTesterCodeDoesNotLogIt) {
    _server.SetAnswer({.Body = R"({"IsRunning": false, "whiteListSecret": "sesame)"});
    _live.Start();
    _live.Request();
    EXPECT_THAT(AwaitOutcomes(), ElementsAre("failure"));
    EXPECT_THAT(GetErrors(), ElementsAre(testing::Not(testing::HasSubstr("sesame"))));

    _server.SetAnswer({.Body = R"({"MaintainNotice": "noon)"});
    _loop.Step(5.0f);
    EXPECT_THAT(AwaitOutcomes(), ElementsAre("failure"));
    EXPECT_THAT(GetErrors(), testing::Contains(testing::HasSubstr("noon")));
}

// Against 1.2.5, 1.3.0 asks for an upgrade, 1.2.9 differs just in its revision, and 1.10.0 is
// higher because 10 is compared with 2 as a number. On mini games, H5 and an undefined system even
// 2.0.0 asks for none.
TEST_F(LiveControllerTest, OnlyAHigherMajorOrMinorOnAPackagedSystemNeedsAnUpgrade) {
    Engine::Application::Instance().Version = "1.2.5";
    _live.Start();
    using enum ClientOperatingSystem;
    const std::tuple<ClientOperatingSystem, const char*, bool> cases[] = {
        {Android, "1.3.0", true}, {Android, "1.2.9", false},  {Android, "0.9.0", false},
        {iOS, "1.10.0", true},    {Windows, "2.0.0", true},   {WXMiniGame, "2.0.0", false},
        {H5, "2.0.0", false},     {Undefined, "2.0.0", false}};
    for (const auto& [system, version, needed] : cases) {
        _live.SetOperatingSystem(system);
        _local->Version = version;
        EXPECT_EQ(_live.CheckUpgrade(), needed) << EnumName(system) << " " << version;
    }
}

TEST_F(LiveControllerTest, AnAnswerBeyondItsLimitsFailsTheRequestWhichIsRepeated) {
    // 4 MiB of blanks, which would only fail to parse if it were read whole.
    const HostileHttpServer endless({.Head = HostileHttpServer::HeadWithoutLength(),
                                     .Piece = std::string(64 << 10, ' '),
                                     .Pieces = 64});
    _live.Start();
    // Set after Start, since the controller reads the address anew when it sends a request.
    _live.RequireConfig().ServerUrl = endless.GetUrl() + "/?{2}";
    _live.Request();
    EXPECT_THAT(AwaitOutcomes(), ElementsAre("failure"));
    EXPECT_THAT(GetWarnings(), ElementsAre(HasSubstr("The version answer is larger than 1 MiB.")));
    _loop.Step(5.0f);
    EXPECT_THAT(AwaitOutcomes(), ElementsAre("failure"));
    EXPECT_EQ(endless.GetAnswered(), 2);

    auto& clock = ManualClock::Install();
    const HostileHttpServer trickle({.Head = HostileHttpServer::HeadWithoutLength(),
                                     .Piece = " ",
                                     .Pause = std::chrono::milliseconds(5)});
    _live.RequireConfig().ServerUrl = trickle.GetUrl() + "/?{2}";
    // The size warnings have to go, as the last check expects the time warning alone.
    ClearLog();
    _loop.Step(5.0f);
    // Each silence is cut short by a byte, long before it would count.
    while (_outcomes.empty()) {
        const std::uint64_t sent = trickle.GetSent();
        // A round waits for at least two more blanks and then moves the clock 5 s, so six rounds
        // bring it to the limit of 30 s.
        StepUntil([&] { return !_outcomes.empty() || trickle.GetSent() > sent + 1; }, 0.0f);
        clock.Advance(TimeSpan::FromSeconds(5));
    }
    EXPECT_THAT(AwaitOutcomes(), ElementsAre("failure"));
    EXPECT_THAT(GetWarnings(), ElementsAre(HasSubstr("The version answer took longer than 30 s.")));
}

TEST_F(LiveControllerTest, AVersionThatIsNoVersionFailsTheRequestAndIsNamed) {
    _live.Start();
    _live.Request();
    EXPECT_THAT(AwaitOutcomes(), ElementsAre("answer"));
    // During maintenance each answer is followed by another request.
    const auto answerWith = [&](const std::string& version) {
        _server.SetAnswer({.Body = R"({"IsRunning": false, "Version": ")" + version + R"("})"});
        _loop.Step(5.0f);
        return AwaitOutcomes();
    };
    // Refused where a number would be read as 0 or below it.
    for (const char* version : {"99999999999999999999", "-1", "", "1.x", "1..2", "1.-2.3"}) {
        EXPECT_THAT(answerWith(version), ElementsAre("failure")) << version;
        EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("version \"" + std::string(version) +
                                                       "\" is no version")));
        // Emptied in each round, so that one error is expected per version and none is left for
        // the check at the end.
        ClearLog();
    }
    // Read as they always were: blanks and a sign around a number, and parts after the third.
    for (const char* version :
         {"1.0.7", "2.10", "3", "0.0.2147483647", " 1.2 ", "+1.2.3", "1.2.3.4", "1.2.3.rc"}) {
        EXPECT_THAT(answerWith(version), ElementsAre("answer")) << version;
        // The text is kept as it was sent, blanks and sign included.
        EXPECT_EQ(_live.RequireClientConfig().Version, version);
    }
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
}

TEST_F(LiveControllerTest, NoticesShowOnceForEachId) {
    _live.Start();
    _local->GameNoticeId = 7;
    EXPECT_TRUE(_live.CheckShowGameNotice());
    // Marks notice 7 as shown, so the same id is not offered again unless the config asks for it
    // to be shown at any time.
    _live.EnsureShowGameNotice();
    EXPECT_FALSE(_live.CheckShowGameNotice());
    _local->IsAlwaysShowGameNotice = true;
    EXPECT_TRUE(_live.CheckShowGameNotice());
}

TEST_F(LiveControllerTest, AReportNeedsAStartedControllerAndAnEndpoint) {
    ManualClock::Install();
    const Sample::ReportServer reports;
    AppUniqueId::Instance().SetValue("device");
    _local->ReportOperationUrl = reports.GetUrl();
    // Dropped because the controller has not started. Reports 2 and 3 are dropped for an empty and
    // an unusable address, without a word in the log, so the first to arrive is number 4.
    _live.ReportOperation(1);
    _live.Start();
    _local->ReportOperationUrl = "";
    _live.ReportOperation(2);
    _local->ReportOperationUrl = "nonsense://";
    _live.ReportOperation(3);
    _local->ReportOperationUrl = reports.GetUrl();
    _live.ReportOperation(4, "one");

    StepUntil([&] { return !reports.GetReports().empty(); });
    // The manual clock fixes the timestamp. Remarks that were not given are written as null, not
    // left out.
    EXPECT_EQ(reports.GetReports().front().ToString(),
              R"({"PlatformId":3,"ChannelId":null,"OS":2,"Version":"1.0.0","Device":"device",)"
              R"("UserId":0,"Reason":4,"ClientTimestamp":1704110400,"Remark1":"one",)"
              R"("Remark2":null,"Remark3":null,"Remark4":null})");
    EXPECT_TRUE(GetLog().empty() && _engineLog.Take().empty());
}

} // namespace
} // namespace Wallkeep::GameMain
