/*
 * Plays the launcher's whole start-up against local version, content and report servers. A test
 * edits the version answer and publishes it, or queues faults for the content, then launches,
 * moves the clock and clicks; the numbered steps, the log, the reports and the server's requests
 * show the path taken. Step 3 asks the version server, 3.1 and 3.2 belong to a package upgrade,
 * step 5 downloads the bundles and step 8 hands over to the downloaded module. A second fixture
 * launches in a child process, kills it there and has the parent start from what is left on the
 * disk.
 */
#include "launcher/startup/live_startup.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "easy_asset/easy_asset_settings.h"
#include "launcher/app/app_version.h"
#include "launcher/live/live_controller.h"
#include "platform/bundles/download_manager.h"
#include "platform/engine/platform.h"
#include "platform/engine/screen.h"
#include "platform/engine/world.h"
#include "platform/native/recording_java.h"
#include "tests/support/base/hostile_http_server.h"
#include "tests/support/launcher/launcher_test.h"

namespace Wallkeep::GameMain {
namespace {

namespace fs = std::filesystem;
using Sample::ContentFault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// The servers run from construction with the default answer, so a test that changes _answer has to
// publish it before the launcher asks.
class LiveStartupTest : public LauncherTest {
protected:
    LiveStartupTest() { StartServers(); }

    void RequireConsent() {
        _answer.ServicePactUrl = "https://example.test/agreement";
        _answer.PrivacyPoliciesUrl = "https://example.test/privacy";
    }

    void ClickTitle(int times) {
        for (int i = 0; i < times; ++i) {
            Click("Title");
        }
    }

    void EnterTesterCode(std::string code) {
        Find("Tester/Code").GetComponent<Engine::InputField>()->Content = std::move(code);
        Click("Tester/Confirm");
    }

    /// Lets each try of a download run after the first begin, as far after the one before as
    /// the download waits, and waits for the run to fail. The runs before must have failed too.
    void AwaitFailedRun(const std::string& path) {
        using EasyAsset::EasyAssetSettings::FAILED_TRY_AGAIN_COUNT;
        // Counts the requests of the earlier runs, which failed on every try. With three tries to
        // a run, the second call starts from 3, waits for the 4th and the 5th request and passes a
        // pause after each; the 6th then ends the run.
        const int askedBefore = _failedRuns++ * FAILED_TRY_AGAIN_COUNT;
        double pause = Bundles::Downloader::FirstPauseSeconds;
        // One pause fewer than there are tries, since nothing follows the last. The doubling has
        // to match the downloader's own waits.
        for (int tries = 1; tries < FAILED_TRY_AGAIN_COUNT; ++tries) {
            AwaitRequests(path, askedBefore + tries);
            Pass(static_cast<float>(pause));
            pause *= 2;
        }
        AwaitStep("5 failed");
    }

    /// Waits until the content server has been asked for the path that many times in all.
    void AwaitRequests(const std::string& path, std::ptrdiff_t count) {
        Await([&] {
            // Taking the downloads empties the server's list, so they are gathered in _requested;
            // otherwise a count over several polls would miss the earlier ones.
            std::ranges::move(TakeDownloads(), std::back_inserter(_requested));
            return std::ranges::count(_requested, path) >= count;
        });
    }

    /// Offers version 1.1.0 and waits for its dialog.
    void LaunchToUpgradeDialog() {
        // 1.1.0 calls for a new package, while the 1.0.7 of the usual start arrives as content and
        // leaves the package at 1.0.0.
        _answer.Version = "1.1.0";
        _answer.PackageUrl = _servers->Content.GetUrl() + "/new.apk";
        Publish();
        Launch();
        Await([&] { return IsShown("Upgrade"); });
    }

    std::vector<std::string> _requested;
    int _failedRuns = 0;
};

TEST_F(LiveStartupTest, TheFirstStartDownloadsTheGameAndTheSecondNothing) {
    Launch();
    _java->Answers = {{"getNetworkOperatorName", std::string("Telco")},
                      {"isMobileDataEnabled", true},
                      {"getDeviceInfo", std::string("Phone")}};
    AwaitHandOver();

    EXPECT_THAT(GetSteps(),
                ElementsAre("1 ok", "2 ok", "3 ok", "4 ok", "5 ok", "6 ok", "7 ok", "8 ok"));
    EXPECT_THAT(AwaitReports(3), ElementsAre(1, 10, 12));
    const Json first = _servers->Reports.GetReports().front();
    EXPECT_THAT(
        first.ToString(),
        HasSubstr(R"("Remark1":"Telco","Remark2":"True","Remark3":"Phone","Remark4":null)"));
    EXPECT_THAT(TakeDownloads(), UnorderedElementsAre("/Android/manifest.json", "/Android/gamecore",
                                                      "/Android/apploader"));
    EXPECT_THAT(GetLog(), Contains("Info: module took over at 1.0.7"));
    EXPECT_THAT(GetLog(), Contains("Info: ------ h crl is runing ------"));
    EXPECT_THAT(GetLog(), testing::Each(StartsWith("Info: ")));
    EXPECT_FALSE(HasLogged("ChannelId"));
    EXPECT_EQ(TextOf("Loading/Percent"), "100.0%");
    EXPECT_FALSE(IsShown("Loading"));
    // Ends the first run but leaves its files, so the second start fetches the manifest alone and
    // sends 1.0.7 as its version, with the package still at 1.0.0.
    Engine::FrameLoop::Instance().Quit();

    Launch();
    AwaitHandOver();
    EXPECT_THAT(TakeDownloads(), ElementsAre("/Android/manifest.json"));
    EXPECT_THAT(_servers->Version->TakeQueries(),
                ElementsAre(HasSubstr("version=1.0.0&package=1.0.0"),
                            HasSubstr("version=1.0.7&package=1.0.0")));
}

TEST_F(LiveStartupTest, TheControllerStartsInTheSecondFrameAndAsksInTheThird) {
    _answer.ControlSwitches = {{{"IsVerticalScreen", true}}};
    _answer.QQGroup = "42";
    Publish();
    _options.CommandLine = {"game", "-AppUniqueId", "me&you"};
    Launch();
    _java->Answers["getChannelId"] = std::string("hw");
    const Engine::Screen& screen = Engine::Screen::Instance();

    // Each Pass(0.0f) is one frame without any time: the first only shows the hint, the second
    // completes step 1 and the third step 2.
    Pass(0.0f);
    EXPECT_EQ(TextOf("ProgressHint"), "Starting, please wait...");
    EXPECT_EQ(LiveController::Instance().GetConfig(), nullptr);
    Pass(0.0f);
    using enum Engine::ScreenOrientation;
    // The screen and the scaler are read again after step 3: the answer's vertical switch turns
    // the landscape seen here into portrait, with a reference width of 1080 and the scaler's match
    // going from 1 to 0.
    const Engine::CanvasScaler& scaler = *Find("").GetComponent<Engine::CanvasScaler>();
    EXPECT_EQ(screen.GetOrientation(), LandscapeLeft);
    EXPECT_EQ(screen.AutoRotations, LandscapeLeft | LandscapeRight);
    EXPECT_EQ(scaler.MatchWidthOrHeight, 1.0f);
    EXPECT_THAT(TextOf("Help"), HasSubstr("1000"));
    EXPECT_THAT(GetSteps(), ElementsAre("1 ok"));
    Pass(0.0f);
    EXPECT_THAT(GetSteps(), ElementsAre("1 ok", "2 ok"));

    AwaitStep("3 ok");
    // The ampersand in the device name has to be escaped, or the rest of the name would be read as
    // another parameter.
    EXPECT_THAT(
        _servers->Version->TakeQueries(),
        ElementsAre(
            "platform=3&channel=hw&os=Android&version=1.0.0&package=1.0.0&device=me%26you"));
    EXPECT_EQ(screen.GetOrientation(), Portrait);
    EXPECT_EQ(screen.AutoRotations, Portrait);
    EXPECT_EQ(scaler.ReferenceResolution.X, 1080.0f);
    EXPECT_EQ(scaler.MatchWidthOrHeight, 0.0f);
    EXPECT_THAT(TextOf("Help"), HasSubstr("42"));
    EXPECT_EQ(TextOf("Version"), "P3-hw: v1.0.0");
}

TEST_F(LiveStartupTest, ItOutlastsAServerThatIsDownThenGarbledThenInMaintenance) {
    // Kept because the address is gone with the server, and the launcher will ask again at the
    // same port.
    const std::string url = _servers->Version->GetUrl();
    _servers->Version.reset();
    Launch();
    AwaitStep("3 failed");
    EXPECT_THAT(TextOf("Info/Text"), HasSubstr("cannot be reached"));
    EXPECT_TRUE(IsShown("Info"));
    Pass(2.0f);
    EXPECT_FALSE(IsShown("Info"));

    _servers->Version.emplace("", *TryParse<int>(Split(url, ':').back()));
    // Not JSON, JSON without an object, and an object with a field of the wrong type. After each
    // of them the configuration still gives its default.
    for (const char* garbage : {"<html>", "null", R"({"IsRunning": []})"}) {
        _servers->Version->SetAnswer({.Body = garbage});
        Pass(5.0f);
        AwaitStep("3 failed");
        EXPECT_EQ(LiveController::Instance().RequireClientConfig().QQGroup, "1000");
    }

    _answer.IsRunning = false;
    _answer.MaintainNotice = "Back at noon";
    Publish();
    Pass(5.0f);
    AwaitStep("3 ok");
    // A failure's message was gone after 2 s, but the maintenance notice stays. These 4 s and the
    // 1 s further down make up the 5 s until the next question.
    Pass(4.0f);
    EXPECT_EQ(TextOf("Info/Text"), "Back at noon");
    EXPECT_TRUE(IsShown("Info"));
    EXPECT_THAT(TakeDownloads(), IsEmpty());

    _answer.IsRunning = true;
    Publish();
    Pass(1.0f);
    AwaitHandOver();
    // Three garbled answers, one maintenance and one that lets the start go on; the try with no
    // server left no query.
    EXPECT_EQ(_servers->Version->TakeQueries().size(), 5u);
}

TEST_F(LiveStartupTest, ATesterGetsPastMaintenanceAndIsHandedOverOnce) {
    RequireConsent();
    _answer.IsRunning = false;
    _answer.WhiteListSecret = "sesame";
    Publish();
    Launch();
    AwaitStep("3 ok");

    ClickTitle(10);
    EXPECT_FALSE(IsShown("Tester"));
    ClickTitle(1);
    EnterTesterCode("Sesame");
    EXPECT_TRUE(IsShown("Tester"));
    EnterTesterCode("sesame");
    AwaitHandOver();

    // After the hand-over neither the code nor the server's return may start the game again; a
    // second start-up would bring up the consent dialog that the answer asks for.
    ClickTitle(1);
    EnterTesterCode("sesame");
    _answer.IsRunning = true;
    Publish();
    Pass(5.0f);
    AwaitStep("3 ok");
    EXPECT_FALSE(IsShown("Privacy"));
    // A report that is made now arrives after any that a second start-up would have made.
    Engine::FrameLoop::Instance().SetFocus(false);
    EXPECT_THAT(AwaitReports(4), ElementsAre(1, 10, 12, 104));
    EXPECT_FALSE(HasLogged("sesame"));
}

TEST_F(LiveStartupTest, WithoutATesterCodeNobodyIsAdmitted) {
    _answer.IsRunning = false;
    _answer.WhiteListSecret = "";
    Publish();
    Launch();
    AwaitStep("3 ok");
    ClickTitle(11);
    EnterTesterCode("");
    EXPECT_FALSE(LiveController::Instance().IsWhiteList());
}

TEST_F(LiveStartupTest, ConsentIsAskedUntilItIsGiven) {
    RequireConsent();
    Publish();
    Launch();
    AwaitStep("3 ok");
    std::vector<std::string> opened;
    Engine::Device::Instance().OnOpenUrl += [&](const std::string& url) { opened.push_back(url); };
    Click("Privacy/Policy");
    Click("Privacy/Agreement");
    EXPECT_THAT(opened, ElementsAre(_answer.PrivacyPoliciesUrl, _answer.ServicePactUrl));
    Click("Privacy/Decline");
    EXPECT_TRUE(Engine::FrameLoop::Instance().HasQuit());
    EXPECT_THAT(TakeDownloads(), IsEmpty());

    // A refusal is not remembered, so this start asks again. The consent given here is, and the
    // third start runs through with no click.
    Launch();
    AwaitStep("3 ok");
    EXPECT_EQ(TextOf("Privacy/Agree"), "Accept");
    Click("Privacy/Agree");
    EXPECT_FALSE(IsShown("Privacy"));
    AwaitHandOver();

    Launch();
    AwaitHandOver();
}

TEST_F(LiveStartupTest, TheSizeHintAndTheRealNameHintEachWaitForTheirButton) {
    _answer.InReview = true;
    _answer.ResourceSizeHint = "About 1 MB";
    _answer.EnabledAuthenticateRealName = true;
    _answer.ControlSwitches = {{{"AuthHintDialog", true}}};
    Publish();
    Launch();
    AwaitStep("3 ok");
    EXPECT_EQ(TextOf("SizeHint/Text"), "About 1 MB");
    EXPECT_EQ(TextOf("Version"), "P3: v1.0.0 (R)");

    Click("SizeHint/Confirm");
    Await([&] { return IsShown("RealName"); });
    EXPECT_THAT(AwaitReports(3), ElementsAre(1, 10, 12));
    EXPECT_EQ(GetSteps().back(), "7 ok");
    EXPECT_EQ(AppVersion::Instance().GetVersion(), "1.0.0");

    Click("RealName/Close");
    Click("RealName/Close");
    AwaitHandOver();
    EXPECT_THAT(GetSteps(), Contains("8 ok").Times(1));
}

TEST_F(LiveStartupTest, AnUpgradeThatIsCutOffResumesToIdenticalBytes) {
    // 20,000 groups of five digits make 100,000 bytes, and as no two groups are the same, a half
    // joined at a wrong place would show.
    std::string package;
    for (int i = 0; i < 20'000; ++i) {
        package += Format("{0:D5}", i);
    }
    WriteFileAtomically(_servers->Root.PathOf("new.apk"), AsBytes(package));
    // The faults are used one for each request: the first try stops at half, 50,000 bytes, and the
    // second fails but leaves that half in place. The launch after them asks from byte 50,000 on.
    _servers->Content.AddFault("/new.apk", ContentFault::Truncate);
    _servers->Content.AddFault("/new.apk", ContentFault::Fail);
    _answer.EnabledSelfUpgrade = true;
    LaunchToUpgradeDialog();
    EXPECT_EQ(TextOf("Upgrade/Current"), "Installed: 1.0.0");
    EXPECT_EQ(TextOf("Upgrade/Newest"), "Newest: 1.1.0");

    Click("Upgrade/Confirm");
    AwaitStep("3.2 failed");
    EXPECT_EQ(TextOf("UpgradeBar/Percent"), "50%");
    // The dialog returns 3 s after a failure: still hidden at 2.5 s, it can be clicked half a
    // second later.
    Pass(2.5f);
    EXPECT_FALSE(IsShown("Upgrade"));
    Pass(0.5f);
    Click("Upgrade/Confirm");
    AwaitStep("3.2 failed");
    EXPECT_THAT(GetSteps(), ElementsAre("1 ok", "2 ok", "3 ok", "3.1 ok", "3.2 failed", "3.1 ok",
                                        "3.2 failed"));
    AwaitReports(6);

    LaunchToUpgradeDialog();
    Click("Upgrade/Confirm");
    AwaitStep("3.2 ok");
    const std::string path = _data.PathOf("persistent/Package.apk");
    // Compared as a plain truth value, so that a difference does not print 100,000 bytes.
    EXPECT_TRUE(ReadAllText(path) == package);
    EXPECT_EQ(_servers->Content.TakeRequests().back().Headers["range"], "bytes=50000-");
    EXPECT_EQ(_java->GetCalls().back(), Format("installApk(\"{0}\")", path));
    EXPECT_THAT(AwaitReports(8), ElementsAre(2, 3, 100, 2, 3, 100, 2, 4));

    EXPECT_FALSE(Engine::FrameLoop::Instance().HasQuit());
    Pass(0.5f);
    EXPECT_TRUE(Engine::FrameLoop::Instance().HasQuit());
}

TEST_F(LiveStartupTest, WithoutSelfUpgradeThePackagesPageIsOpened) {
    LaunchToUpgradeDialog();
    std::string opened;
    Engine::Device::Instance().OnOpenUrl += [&](const std::string& url) { opened = url; };
    Click("Upgrade/Confirm");
    Pass(0.5f);
    EXPECT_EQ(opened, _answer.PackageUrl);
    EXPECT_TRUE(Engine::FrameLoop::Instance().HasQuit());
}

TEST_F(LiveStartupTest, WindowsQuitsForAnUpgradeAndTheEditorSkipsIt) {
    _answer.Version = "2.0.0";
    Publish();
    Launch();
    Engine::SetPlatform(Engine::Platform::WindowsPlayer);
    AwaitStep("3 ok");
    Click("Upgrade/Confirm");
    EXPECT_TRUE(Engine::FrameLoop::Instance().HasQuit());

    // The platform's name is a folder in the content's path. The answer still offers 2.0.0, yet
    // the editor goes on to the hand-over and sends no version.
    fs::rename(_servers->Root.PathOf("Android"), _servers->Root.PathOf("WindowsEditor"));
    Launch();
    Engine::SetPlatform(Engine::Platform::WindowsEditor);
    AwaitHandOver();
    EXPECT_THAT(_servers->Version->TakeQueries().back(), HasSubstr("os=Windows&version=&"));
}

TEST_F(LiveStartupTest, FailedManifestsAndDownloadsAreTriedAgain) {
    // The two manifest faults leave no step behind, only a log line each, and the first is tried
    // again at once. The three corrupt answers use up one whole run of the bundle's tries.
    _servers->Content.AddFault("/Android/manifest.json", ContentFault::Fail);
    _servers->Content.AddFault("/Android/manifest.json", ContentFault::Oversize);
    _servers->Content.AddFault("/Android/apploader", ContentFault::Corrupt, 3);
    Launch();
    // Each failure logs the content's address.
    const std::string logged = ": " + *_answer.ResourceUrl;
    const auto isLogged = [&](const std::string& line) { return line.ends_with(logged); };
    Await([&] { return std::ranges::count_if(GetLog(), isLogged) == 2; });
    // The second failure in a row is checked again only after 5 s, which the hint shows.
    Pass(4.0f);
    EXPECT_EQ(TextOf("ProgressHint"), "");
    Pass(1.0f);
    EXPECT_NE(TextOf("ProgressHint"), "");
    AwaitFailedRun("/Android/apploader");
    EXPECT_THAT(TextOf("Info/Text"), StartsWith("apploader : "));
    AwaitHandOver();

    EXPECT_THAT(GetSteps(), ElementsAre("1 ok", "2 ok", "3 ok", "4 ok", "5 failed", "4 ok", "5 ok",
                                        "6 ok", "7 ok", "8 ok"));
    // The pause has let the downloads be reported.
    EXPECT_THAT(AwaitReports(6), ElementsAre(1, 10, 10, 10, 11, 12));
    EXPECT_TRUE(HasLogged("/Android/manifest.json : HTTP/1.1 503"));
}

TEST_F(LiveStartupTest, AManifestBeyondItsLimitFailsTheVersionCheckWhichIsRepeated) {
    // 40 MiB of blanks, which would only fail to parse if it were read whole.
    const HostileHttpServer endless({.Head = HostileHttpServer::HeadWithoutLength(),
                                     .Piece = std::string(64 << 10, ' '),
                                     .Pieces = 640});
    _answer.ResourceUrl = endless.GetUrl();
    Publish();
    Launch();
    // The head announces no length, so the limit of 32 MiB has to be applied while the 640 pieces
    // of 64 KiB arrive.
    const std::string failure =
        endless.GetUrl() + "/Android/manifest.json : The manifest is larger than 32 MiB.";
    Await([&] { return HasLogged(failure); });
    Await([&] { return endless.GetAnswered() == 2; });
    EXPECT_THAT(TakeDownloads(), IsEmpty());
}

TEST_F(LiveStartupTest, AStepThatFailsAgainIsRepeatedOnlyAfterAPause) {
    const int runsThatFail = 3;
    // Enough faults for three whole runs. The second run follows the first at once; the third and
    // the fourth each wait 5 s.
    _servers->Content.AddFault("/Android/apploader", ContentFault::Corrupt,
                               runsThatFail * EasyAsset::EasyAssetSettings::FAILED_TRY_AGAIN_COUNT);
    Launch();
    AwaitFailedRun("/Android/apploader");
    AwaitFailedRun("/Android/apploader");
    // Step 4 comes before each run of the download, so its count tells how many runs have begun.
    const auto runs = [&] { return std::ranges::count(GetSteps(), "4 ok"); };
    Pass(4.0f);
    Pass(0.0f);
    EXPECT_EQ(runs(), 2);
    Pass(1.0f);
    EXPECT_EQ(runs(), 3);
    AwaitFailedRun("/Android/apploader");
    Pass(5.0f);
    AwaitHandOver();
    EXPECT_THAT(GetSteps(),
                ElementsAre("1 ok", "2 ok", "3 ok", "4 ok", "5 failed", "4 ok", "5 failed", "4 ok",
                            "5 failed", "4 ok", "5 ok", "6 ok", "7 ok", "8 ok"));
}

TEST_F(LiveStartupTest, ASlowDownloadIsReportedOnceInFiveSeconds) {
    Launch();
    AwaitStep("4 ok");
    // The time passed in the middle of the downloads is what adds the 11, once, to the reports of
    // a normal start.
    Pass(5.0f);
    AwaitHandOver();
    EXPECT_THAT(AwaitReports(4), ElementsAre(1, 10, 11, 12));
}

TEST_F(LiveStartupTest, WithoutAListOfNecessaryBundlesItHandsOverAtOnceButAnEmptyListIsRun) {
    const std::string path = _servers->Root.PathOf("Android/manifest.json");
    // A null list goes from step 3 straight to step 8; an empty array still runs steps 4 to 7.
    const struct {
        Json List;
        std::vector<std::string> Steps;
    } cases[] = {
        {nullptr, {"1 ok", "2 ok", "3 ok", "8 ok"}},
        {Json::Array(), {"1 ok", "2 ok", "3 ok", "4 ok", "5 ok", "6 ok", "7 ok", "8 ok"}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.List.ToString());
        Json manifest = Json::Parse(ReadAllText(path));
        manifest.Set("m_NecessaryPackages", expected.List);
        WriteFileAtomically(path, AsBytes(manifest.ToString()));
        Launch();
        AwaitHandOver();
        EXPECT_EQ(GetSteps(), expected.Steps);
    }
}

TEST_F(LiveStartupTest, AModuleWithOneFlippedByteIsRefusedBeforeItRuns) {
    Repack([](const std::string& folder) {
        // The last byte before the signature, without which the module would still load.
        Bytes module = ReadAllBytes(folder + "/GameCoreLoader.bytes");
        // In a module of 1000 bytes the signature fills 936 to 999 and byte 935 changes. It is
        // altered before packing, so the bundle itself downloads without complaint and only the
        // signature stands in the way.
        module[module.size() - 64 - 1] ^= 1;
        WriteFileAtomically(folder + "/GameCoreLoader.bytes", module);
    });
    Launch();
    EXPECT_THAT(AwaitReports(4), ElementsAre(1, 10, 12, 101));
    EXPECT_EQ(GetLog().back(), "Exception: ModuleException: The module's signature is not valid.");
    EXPECT_FALSE(HasLogged("module code runs"));
    EXPECT_EQ(Engine::World::Instance().Find("GameCoreLoader"), nullptr);
}

TEST_F(LiveStartupTest, ContentWithoutTheModuleLogsOneException) {
    Repack([](const std::string& folder) {
        fs::rename(folder + "/GameCoreLoader.bytes", folder + "/Other.bytes");
        const std::string list = ReadAllText(folder + "/bundles.json");
        WriteFileAtomically(folder + "/bundles.json",
                            AsBytes(ReplaceAll(list, "GameCoreLoader", "Other")));
    });
    Launch();
    // Step 8 is ok even though the module was not found; the log is what tells of it.
    AwaitStep("8 ok");
    EXPECT_THAT(GetLog(), Contains(StartsWith("Exception: ")).Times(1));
    EXPECT_TRUE(HasLogged("asset path is invalid : 'GameCoreLoader.bytes'"));
}

TEST_F(LiveStartupTest, TheEnginesErrorsAreReportedEvenAfterTheSceneIsGone) {
    Launch();
    AwaitHandOver();
    Engine::World::Instance().UnloadScene();

    // The harmless warning adds no report, the one that names an exception does, and so does an
    // error from another thread.
    Engine::Log::Warning("harmless");
    Engine::Log::Warning("a NullReferenceException");
    std::thread([] { Engine::Log::Error("from a worker"); }).join();
    EXPECT_THAT(AwaitReports(5), ElementsAre(1, 10, 12, 101, 100));
    EXPECT_EQ(_servers->Reports.GetReports().back().At("Remark1"), Json("from a worker"));
}

/// It starts its servers late, since a process with threads cannot be forked.
class KilledStartupTest : public LauncherTest {
protected:
    /// Runs `start` in a child process. True when that was killed, false when it ran to its end.
    bool RunInChild(FunctionRef<void()> start) {
        // Only the calling thread survives in the child, so no server may be running here. The
        // child gets copies of the fixture's members but shares the disk with the parent.
        const pid_t child = fork();
        if (child == 0) {
            try {
                // The child leaves its temporary folders behind, so they go with the parent's.
                setenv("TMPDIR", _data.GetPath().c_str(), 1);
                StartServers();
                start();
            } catch (...) {
                // Leaves without destructors or exit handlers, which would otherwise run the
                // parent's clean-up and test reporting in the child.
                _exit(1);
            }
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Death by SIGKILL and an exit with 0 are the two accepted ends; any other signal, or the
        // 1 from the catch above, fails the test.
        EXPECT_TRUE(WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : status == 0) << status;
        return WIFSIGNALED(status);
    }

    void ExpectNextStartSucceeds() {
        StartServers();
        Launch();
        AwaitHandOver();
        // After the check everything is taken down again: the servers because another fork may
        // follow, the folder so that the next child begins with an empty device.
        ResetProcessState();
        _servers.reset();
        fs::remove_all(_options.DataFolder);
    }

    /// Changes with every step, log line and byte on the disk.
    std::string DescribeProgress() {
        // Four steps, twelve log lines and a folder with one file of 512 bytes read as "4 12 0
        // 512". The folder's own 0 makes even an empty new folder count as a change.
        std::string progress = Format("{0} {1}", GetSteps().size(), GetLog().size());
        // Before the launcher has created its folder, the error code makes the iteration empty
        // instead of throwing.
        std::error_code noFolderYet;
        for (const auto& file :
             fs::recursive_directory_iterator(_options.DataFolder, noFolderYet)) {
            progress += Format(" {0}", file.is_regular_file() ? file.file_size() : 0);
        }
        return progress;
    }

    void SetUp() override { _options.DataFolder = _data.PathOf("device"); }
};

TEST_F(KilledStartupTest, AfterAKillAtAnyMomentTheNextStartSucceeds) {
    int moment = 1;
    const auto startAndDie = [&] {
        Launch();
        std::string last;
        Await([&] {
            // The exchange gives back the former description and the comparison then reads the new
            // one, so this holds at each change. The first poll counts too, as last is still
            // empty. With moment at 3 the child outlives two changes and dies at the third.
            if (std::exchange(last, DescribeProgress()) != last && --moment == 0) {
                raise(SIGKILL);
            }
            return HasLogged("module took over");
        });
    };
    // The child counts down its own copy of moment, so the parent's goes up by one for each kill,
    // until a child reaches the hand-over first.
    for (; RunInChild(startAndDie); ++moment) {
        SCOPED_TRACE(moment);
        ExpectNextStartSucceeds();
    }
    EXPECT_GT(moment, 8);
}

TEST_F(KilledStartupTest, AfterAKillInTheMiddleOfABundleTheNextStartSucceeds) {
    EXPECT_TRUE(RunInChild([&] {
        // The fault exists only in the child's server; the parent's next start gets new servers
        // without it.
        _servers->Content.AddFault("/Android/gamecore", ContentFault::Stall);
        Launch();
        Await([&] {
            // A bar beyond 0.4 while step 4 is the last entry means that part of the bundles has
            // arrived and step 5 is still open.
            return Find("Loading/Slider").GetComponent<Engine::Slider>()->GetValue() > 0.4f &&
                   IsShown("Loading") && GetSteps().back() == "4 ok";
        });
        raise(SIGKILL);
    }));
    ExpectNextStartSucceeds();
}

} // namespace
} // namespace Wallkeep::GameMain
