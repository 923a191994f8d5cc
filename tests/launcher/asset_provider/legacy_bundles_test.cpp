/*
 * Runs the bundle download queue, the lookup of assets over the on-disk cache, single bundle
 * requests and the copy of built-in bundles, against local HTTP servers. The fixture publishes
 * three bundles, gives their manifest to the resource manager and points the download manager at
 * the server. Tests queue named groups through a helper that turns callbacks into lines of one
 * shared list, step frames until a group ends, then compare that list with the requests received
 * and the files in the cache. Time is a manual clock: timeouts pass when a test moves it, not
 * while frames run.
 */
#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "launcher/asset_provider/asset_bundle_provider.h"
#include "launcher/asset_provider/resource_download_manager.h"
#include "launcher/asset_provider/resource_manager.h"
#include "launcher/asset_provider/streming_assets_decompressor.h"
#include "launcher/live/live_controller.h"
#include "platform/engine/application.h"
#include "platform/engine/assets.h"
#include "platform/engine/folders.h"
#include "platform/engine/preferences.h"
#include "platform/engine/world.h"
#include "platform/native/recording_java.h"
#include "sample/services/report_server.h"
#include "tests/support/base/hostile_http_server.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/easy_asset/asset_test.h"

namespace Wallkeep::GameMain {
namespace {

namespace fs = std::filesystem;
using AssetBundleProvider::CreateAssetBundleRequest;
using Engine::TextAsset;
using Sample::ContentFault;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

struct Host final : Engine::Component {};

// `shared` is the big bundle, with 100'000 bytes of noise, `ui/hall` depends on it, and `scenes`
// starts without dependencies. They are added in that order, which matters where a test changes
// manifest entries by index.
class LegacyBundlesTest : public EasyAsset::AssetTest {
protected:
    LegacyBundlesTest() {
        AddBundle("shared", {{"Noise.bin", EasyAsset::MakeNoise(100'000)}});
        AddBundle("ui/hall", {{"Hall/Title.v2.txt", "hall"}}, {"shared"});
        AddBundle("scenes", {{"Lobby.scene", R"({"Children": [{"Name": "Floor"}]})"}});
        Publish();
        Resources.SetAssetBundleManifestData(Manifest);
        Downloads->SetRootUrl(Server.GetUrl());
        LiveController::Instance().SetConfig(std::make_shared<LiveConfig>());
        LiveController::Instance().SetClientConfig(std::make_shared<ClientConfig>());
    }

    // Drops what the test left in the log, such as messages of failed downloads, before the base
    // fixture is destroyed.
    ~LegacyBundlesTest() override { EngineLog.Take(); }

    /// Queues an operation, whose events other than the byte counts go to `Events`.
    std::shared_ptr<DownloadOperation> Fetch(const std::string& name, const Names& bundles) {
        // A name that is still queued gives back its existing operation, and the handlers below
        // would then be added to it twice, so a name is fetched again once its group has ended.
        // Handlers go on before the start, so that no event is missed.
        const auto operation = Downloads->GetOrCreateDownloadTask(name, bundles);
        operation->OnFilesCountChanged += [this](DownloadOperation& sender) {
            Events.push_back(Format("{0} {1}/{2}", sender.GetCurrentBundle(),
                                    sender.GetDownloadedFilesCount(),
                                    sender.GetToDownloadFilesCount()));
        };
        operation->OnError += [this](DownloadOperation& sender, const std::string& error) {
            Events.push_back(Format("{0} failed: {1}", sender.GetName(), error));
        };
        operation->OnSuccess +=
            [this](DownloadOperation& sender) { Events.push_back(sender.GetName() + " done"); };
        operation->ExcuteDownload();
        return operation;
    }

    // Hands over the list and leaves it empty for the next group. The list is common to the
    // groups, so lines of those that ran earlier in the queue are in it too.
    Names AwaitEvents(const std::string& name) {
        StepWhile([&] { return Downloads->IsDownloading(name); });
        return std::exchange(Events, {});
    }

    std::string GetHash(const std::string& bundle) const {
        return Manifest.ToAssetBundleManifest().Details.Get(bundle).m_Hash;
    }

    // Puts the name in as it is, which fits `shared` and `scenes`. The cache escapes a slash,
    // keeping `ui/hall` under `ui%2Fhall`, so this path would miss that bundle.
    std::string GetCacheFile(const std::string& bundle) const {
        return Format("{0}/{1}/{2}/__data", Cache, bundle, GetHash(bundle));
    }

    void PutInCache(const std::string& bundle) const {
        WriteFileAtomically(GetCacheFile(bundle), ReadAllBytes(Folder.PathOf("server/" + bundle)));
    }

    // Members are built in this order: the clock is in place before the managers, and `Downloads`
    // comes after the three members it takes. It is optional so that a test can replace it in the
    // middle of a download.
    ManualClock& Clock = ManualClock::Install();
    const std::string Cache = Folder.PathOf("cache");
    Host& Component = Engine::SceneObject::Create("Host").AddComponent<Host>();
    ResourceManager Resources{Cache};
    std::optional<ResourceDownloadManager> Downloads{std::in_place, Cache, Resources, Component};
    Names Events;
};

TEST_F(LegacyBundlesTest, AddressesAreKeyedByTheirPathUnderTheResourceFolder) {
    EasyAsset::CompatibilityAssetBundleManifestData data;
    data.m_Addresses = {{.m_BundleName = "a",
                         .m_FileSize = -1,
                         .m_Addresses = {"Assets/Resource/Fx/Glow.mat", "Assets/Code.bytes"}},
                        {.m_BundleName = "gamecore",
                         .m_FileSize = 9,
                         .m_Addresses = {"Assets/Resource/Fx/Glow.png", "Assets/Core.bytes",
                                         "Assets/Resource/Bare"}}};
    Resources.SetAssetBundleManifestData(data);

    Names entries;
    for (const auto& [key, info] : Resources.GetAssetsMap()) {
        entries.push_back(Format("{0} {1} {2}", key, info.assetName, info.assetBundleName));
    }
    EXPECT_THAT(entries, ElementsAre("Fx/Glow Assets/Resource/Fx/Glow.mat a",
                                     "Assets/Core.bytes Assets/Core.bytes gamecore",
                                     "Bare Assets/Resource/Bare gamecore"));
    // A negative size reads as 0, as does that of an unknown bundle. `shared` is unknown here,
    // since this manifest replaced the fixture's.
    EXPECT_EQ(Resources.GetBundleFileSize("a"), 0u);
    EXPECT_EQ(Resources.GetBundleFileSize("gamecore"), 9u);
    EXPECT_EQ(Resources.GetBundleFileSize("shared"), 0u);
}

// The two forms of Load complain about different things. With the type as an ordinary argument, an
// unknown address is logged, but a bundle missing from the disk is not; with the type as a
// template argument it is the other way round.
TEST_F(LegacyBundlesTest, EachKindOfLoadLogsItsOwnFailure) {
    const auto text = Engine::AssetType::Of<TextAsset>();
    EXPECT_EQ(Resources.Load<TextAsset>("Nothing").AssetBundleName, std::nullopt);
    EXPECT_EQ(Resources.Load("Noise", text).AssetBundleName, "shared");
    EXPECT_THAT(EngineLog.Take(), IsEmpty());

    EXPECT_EQ(Resources.Load("Nothing", text).Asset, nullptr);
    EXPECT_EQ(Resources.Load<TextAsset>("Noise").Asset, nullptr);
    EXPECT_EQ(Resources.LoadBundle("other"), nullptr);
    EXPECT_EQ(Resources.LoadSceneAsync("Cave", Engine::SceneMode::Additive), nullptr);
    EXPECT_THAT(
        EngineLog.Take(),
        testing::IsSupersetOf({"Error: Asset 'Nothing' : Not Find It's AssetBundle",
                               "Warning: Asset 'Noise' : Not Find AssetBundle From LocalDisk",
                               "Error: other Not Find The AssetBundle",
                               "Error: Scene 'Cave' : Not Found It's AsssetBundle"}));
}

// Index 0 is `shared` and index 2 is `scenes`, so the two now depend on each other. Resolving them
// has to stop at a bundle already met, or the load would never end.
TEST_F(LegacyBundlesTest, ASceneNeedsItsBundlesDependenciesWhichMayFormACycle) {
    Manifest.m_Values.at(0).m_Dependencies = {"scenes"};
    Manifest.m_Values.at(2).m_Dependencies = {"shared"};
    Resources.SetAssetBundleManifestData(Manifest);
    PutInCache("scenes");
    EXPECT_EQ(Resources.LoadBundle("scenes"), nullptr);

    PutInCache("shared");
    Await(Resources.LoadSceneAsync("Lobby", Engine::SceneMode::Additive));
    EXPECT_NE(Engine::World::Instance().Find("Floor"), nullptr);
    EXPECT_NE(Bundles::AssetBundle::FindLoaded("shared"), nullptr);
    Await(Resources.UnloadSceneAsync("Lobby"));
    EXPECT_EQ(Engine::World::Instance().Find("Floor"), nullptr);

    Resources.Clear();
    EXPECT_EQ(Bundles::AssetBundle::FindLoaded("shared"), nullptr);
}

TEST_F(LegacyBundlesTest, GroupsAreFetchedInTurnAndServeTheNextStart) {
    WriteFileAtomically(Cache + "/shared/0123/__data", AsBytes("an old version"));
    const auto first = Fetch("first", {"shared", "ui/hall"});
    const auto second = Fetch("second", {"shared"});
    // `shared` is named twice, but `first` has fetched it by the time `second` runs. The total is
    // therefore 1, for `scenes` alone, and the server sees one request for `shared`.
    second->Append(Resources, Names{"shared", "scenes"});
    // A queued name gives back its operation and the new list is ignored: `other` is in no
    // manifest and would have failed the group. An empty name gives no operation.
    EXPECT_EQ(Downloads->GetOrCreateDownloadTask("second", {"other"}), second);
    EXPECT_EQ(Downloads->GetOrCreateDownloadTask("", {"shared"}), nullptr);
    second->ExcuteDownload();

    EXPECT_THAT(AwaitEvents("second"), ElementsAre("shared 1/2", "ui/hall 2/2", "first done",
                                                   "scenes 1/1", "second done"));
    EXPECT_THAT(TakeRequests(), ElementsAre("shared", "ui/hall", "scenes"));
    EXPECT_GT(first->GetDownloadedBytes(), 100'000u);
    EXPECT_EQ(first->GetDownloadedBytes(), first->GetToDownloadTotalBytes());
    EXPECT_FALSE(first->OnSuccess.HasHandlers());
    EXPECT_FALSE(fs::exists(Cache + "/shared/0123"));
    EXPECT_TRUE(fs::exists(Format("{0}/ui%2Fhall/{1}/__data", Cache, GetHash("ui/hall"))));

    Resources.Clear();
    Resources.SetAssetBundleManifestData(Manifest);
    EXPECT_TRUE(Downloads->IsDownloaded(Manifest.m_Keys));
    // The address loses just its last extension: Title.v2.txt is found as Title.v2.
    EXPECT_EQ(Require(Resources.Load<TextAsset>("Hall/Title.v2").Asset, "It").GetText(), "hall");
}

// The values are the frames that pass before the group is queued; 9 comes first, when there is no
// earlier routine. After a gap of 0, 1 or 3 frames two steps are allowed, from 4 on one must do.
// The event never comes from within the call that queues the group.
TEST_F(LegacyBundlesTest, ACachedGroupTakesAFrameWheneverItIsQueued) {
    PutInCache("shared");
    for (const int idleFrames : {9, 0, 1, 3, 4, 5}) {
        Step(idleFrames);
        Fetch("group", {"shared"});
        EXPECT_THAT(Events, IsEmpty());
        // A routine that is still idling takes a frame to notice.
        Step(idleFrames < 4 ? 2 : 1);
        EXPECT_THAT(std::exchange(Events, {}), ElementsAre("group done")) << idleFrames;
    }
    EXPECT_THAT(EngineLog.Take(), testing::Each("Info: ResouceLoader Boundles Spent Time : 0ms"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

// Whatever is wrong with the answer, the group stops there and `scenes` is not reported. The
// version folder may stay behind, but without a file, which would otherwise be taken for the
// cached bundle.
TEST_F(LegacyBundlesTest, ABadAnswerEndsTheOperationAndIsNotCached) {
    for (const ContentFault fault : {ContentFault::Fail, ContentFault::Truncate,
                                     ContentFault::Corrupt, ContentFault::Oversize}) {
        Server.AddFault("/shared", fault);
        Fetch("group", {"shared", "scenes"});
        EXPECT_THAT(AwaitEvents("group"), ElementsAre(testing::MatchesRegex("group failed: .+")));
        const fs::path version = fs::path(GetCacheFile("shared")).parent_path();
        EXPECT_TRUE(!fs::exists(version) || fs::is_empty(version));
    }
    // A bundle missing from the manifest ends its own group, and the queue goes on with the next
    // one.
    Fetch("unknown", {"other"});
    Fetch("group", {"shared"});
    EXPECT_THAT(AwaitEvents("group"), ElementsAre("unknown failed: other Not Find The AssetBundle",
                                                  "shared 1/1", "group done"));
}

TEST_F(LegacyBundlesTest, AFileCachedMeanwhileIsReadLocallyAndDroppedWhenUnsound) {
    Fetch("group", {"scenes", "shared"});
    // Written after the group was queued, when `shared` already counted as missing: the total
    // stays 2, but at its turn the file is read from the disk instead of fetched. It is damaged,
    // so the bundle's whole folder is removed.
    WriteFileAtomically(GetCacheFile("shared"), AsBytes("damaged"));
    EXPECT_THAT(AwaitEvents("group"),
                ElementsAre("scenes 1/2", "group failed: load bundle is null"));
    EXPECT_FALSE(fs::exists(Cache + "/shared"));

    Fetch("group", {"ui/hall", "shared"});
    PutInCache("shared");
    EXPECT_THAT(AwaitEvents("group"), Contains("group done"));
    EXPECT_THAT(TakeRequests(), ElementsAre("scenes", "ui/hall"));
}

TEST_F(LegacyBundlesTest, ASilentServerIsReportedOnceAndThenGivenUp) {
    Sample::ReportServer reports;
    ClientConfig& config = LiveController::Instance().RequireClientConfig();
    config.ReportOperationUrl = reports.GetUrl();
    config.SetZeroDownloadSpeedTimeOutSec(15);
    Native::RecordingJava::Install().Answers["getDeviceInfo"] = std::string("phone");
    const Sample::HttpServer silent([](const Sample::HttpRequest&) {
        return Sample::HttpResponse{
            .Body = "x", .AnnouncesLength = false, .CutAfter = 0, .Stalls = true};
    });
    Downloads->SetRootUrl(silent.GetUrl());

    Fetch("group", {"shared"});
    // Just over 10 s of silence sends the report, while the request itself runs on towards the
    // configured 15 s.
    Clock.AdvanceMilliseconds(10'001);
    StepWhile([&] { return reports.GetReports().empty(); });
    // The clock now stands at 10'001 + 4997 = 14'998 ms, and three frames later the request is
    // still waiting. One more millisecond, at 14'999, ends it.
    Clock.AdvanceMilliseconds(4997);
    Step(3);
    EXPECT_THAT(Events, IsEmpty());
    Clock.AdvanceMilliseconds(1);
    Step(2);

    EXPECT_THAT(Events, ElementsAre("group failed: Request aborted"));
    EXPECT_THAT(EngineLog.Take(),
                Contains("Warning: timeout load from url : " + silent.GetUrl() + "/shared"));
    ASSERT_EQ(reports.GetReports().size(), 1u);
    const Json report = reports.GetReports()[0];
    EXPECT_EQ(
        Format("{0} {1} {2}", report.At("Reason"), report.At("Remark1"), report.At("Remark2")),
        R"(9 "shared" "phone")");
}

TEST_F(LegacyBundlesTest, ATrickleStallsAsASilenceDoes) {
    LiveController::Instance().RequireClientConfig().SetZeroDownloadSpeedTimeOutSec(10);
    const HostileHttpServer trickle({.Head = HostileHttpServer::HeadWithoutLength(),
                                     .Piece = ".",
                                     .Pause = std::chrono::milliseconds(5)});
    Downloads->SetRootUrl(trickle.GetUrl());
    Fetch("group", {"shared"});
    // A byte comes between any two steps of the clock, so that the speed is never zero.
    for (int steps = 0; Events.empty(); ++steps) {
        // A round lets at least two bytes through and moves the clock 2 s, so 10 s pass in 5
        // rounds with far fewer than 1024 bytes. The bound of 20 ends the test if the stall goes
        // unnoticed.
        ASSERT_LT(steps, 20);
        const std::uint64_t sent = trickle.GetSent();
        StepWhile([&] { return Events.empty() && trickle.GetSent() < sent + 2; });
        Clock.AdvanceMilliseconds(2000);
    }
    EXPECT_THAT(
        Events,
        ElementsAre("group failed: The bundle stalled: fewer than 1024 bytes came in 10 s."));
}

TEST_F(LegacyBundlesTest, AnAnswerFromTheServerEndsPastTheManifestsSizeOrItsTime) {
    LiveController::Instance().RequireClientConfig().SetZeroDownloadSpeedTimeOutSec(10);
    const std::uint64_t size = Resources.GetBundleFileSize("shared");
    // 4 MiB, which would be written whole and found unsound.
    const HostileHttpServer endless({.Head = HostileHttpServer::HeadWithoutLength(),
                                     .Piece = std::string(64 << 10, '.'),
                                     .Pieces = 64});
    Downloads->SetRootUrl(endless.GetUrl());
    Fetch("group", {"shared"});
    EXPECT_THAT(AwaitEvents("group"),
                ElementsAre(Format("group failed: The bundle is larger than {0} bytes.", size)));

    // Half a KiB a second: no stall, but half the slowest speed, so that the bundle's time
    // runs out before its size has come.
    const HostileHttpServer trickle({.Head = HostileHttpServer::HeadWithoutLength(),
                                     .Piece = std::string(128, '.'),
                                     .Pause = std::chrono::milliseconds(2)});
    Downloads->SetRootUrl(trickle.GetUrl());
    Fetch("group", {"shared"});
    for (int steps = 0; Events.empty(); ++steps) {
        // A round sends at least two pieces of 128 bytes per 500 ms, about 512 bytes a second or
        // 5120 in 10 s, which is above the 1024 that avoid a stall. For a size of 100'000, say,
        // the time allowed is 30 + 97 = 127 s, or 254 rounds, in which some 65'000 bytes come. The
        // bound of 400 leaves room for that.
        ASSERT_LT(steps, 400);
        const std::uint64_t sent = trickle.GetSent();
        StepWhile([&] { return Events.empty() && trickle.GetSent() < sent + 2; });
        Clock.AdvanceMilliseconds(500);
    }
    EXPECT_THAT(Events, ElementsAre(Format("group failed: The bundle took longer than {0} s.",
                                           30 + size / 1024)));
    // The loop above ended with the error event, not with the operation, so the partial file is
    // looked for after the group has left the queue.
    StepWhile([&] { return Downloads->IsDownloading("group"); });
    EXPECT_FALSE(fs::exists(GetCacheFile("shared") + ".download"));
}

// The manager is replaced first, since the new one needs a living component; the component is
// destroyed in the last round.
TEST_F(LegacyBundlesTest, TheWorkEndsWithTheManagerOrItsComponent) {
    for (const bool destroysManager : {true, false}) {
        Server.AddFault("/shared", ContentFault::Stall);
        Downloads->SetRootUrl(Server.GetUrl());
        const auto operation = Fetch("group", {"shared"});
        // Waits for the first bytes, so that the work is ended in the middle of a transfer.
        StepWhile([&] { return operation->GetDownloadedBytes() == 0; });
        if (destroysManager) {
            Downloads.emplace(Cache, Resources, Component);
        } else {
            Engine::Destroy(Component);
        }
        Clock.AdvanceMilliseconds(60'000);
        Step(3);
        EXPECT_THAT(Events, IsEmpty());
        // `is_empty` throws for a missing path, so the version folder must still exist, without
        // the partial file.
        EXPECT_TRUE(fs::is_empty(fs::path(GetCacheFile("shared")).parent_path()));
    }
}

// The folder name comes from the last part of the address, without its query. Names that would
// mean the cache itself or lead out of it are refused when the request is created, and so is such
// a version.
TEST_F(LegacyBundlesTest, ARequestFindsItsFolderByTheAddressAndNeverLeavesTheCache) {
    PutInCache("shared");
    const std::string url = Server.GetUrl();
    for (const char* path : {"/..", "/.", "/", "", "/..\\server"}) {
        EXPECT_THROW(CreateAssetBundleRequest(Cache, url + path, "12", 0, 0), ArgumentException)
            << path;
    }
    EXPECT_THROW(CreateAssetBundleRequest(Cache, "..", url, "12", 0, 0), ArgumentException);
    EXPECT_THROW(CreateAssetBundleRequest(Cache, url + "/a", "../..", 0, 0), ArgumentException);

    const auto local =
        CreateAssetBundleRequest(Cache, url + "/shared?v=1", GetHash("shared"), 0, 1);
    EXPECT_TRUE(local->IsReadFromLocal());
    // A local read ignores the 1 passed as timeout and gets the largest int, whereas the remote
    // request below passes 2000 and gets 5000.
    EXPECT_EQ(local->Timeout, 2147483647);
    Await(&local->StartAsyncOperation());
    EXPECT_EQ(local->GetDownloadedBytes(), Resources.GetBundleFileSize("shared"));

    // Version 12 is not in the cache, so this request goes to the server. The checksum of what
    // arrives is not the 1 asked for, which makes it a data error without a bundle.
    const auto remote = CreateAssetBundleRequest(Cache, url + "/scenes", "12", 1, 2000);
    EXPECT_EQ(remote->Timeout, 5000);
    Await(&remote->StartAsyncOperation());
    EXPECT_TRUE(remote->IsDataError()) << "another CRC was asked for";
    EXPECT_EQ(remote->GetAssetBundle(), nullptr);
}

class DecompressorTest : public LegacyBundlesTest {
protected:
    DecompressorTest() {
        // The blank and the # must survive where a path becomes an address: unescaped, the # would
        // start a fragment and cut off the rest.
        Engine::SetFolders(Engine::Folders::Under(Folder.PathOf("my #1 device")));
        fs::create_directories(BuiltIn);
        fs::copy(Folder.PathOf("server"), BuiltIn, fs::copy_options::recursive);
    }

    void WriteManifest(std::string_view text) {
        WriteFileAtomically(BuiltIn + "/manifest.json", AsBytes(text));
    }

    /// The callbacks up to the last. Of a bundle's fractions only the final 1 is listed.
    Names Check() {
        Names calls;
        std::optional<bool> result;
        // The callbacks write to locals of this method, so it must not return before the last one
        // has set `result`. The second inserts its text once or zero times, as the comparison
        // yields 1 or 0.
        StremingAssetsDecompressor::Check(
            Component, Cache,
            [&](int done, int total) { calls.push_back(Format("{0}/{1}", done, total)); },
            [&](float fraction) { calls.insert(calls.end(), fraction == 1.0f, "1"); },
            [&](bool copied) { result = copied; });
        StepWhile([&] { return !result; });
        calls.push_back(Format("{0}", *result));
        return calls;
    }

    const std::string BuiltIn = Folder.PathOf("my #1 device/streaming/EasyAsset");
};

TEST_F(DecompressorTest, CopiesOnceForEachVersionAndCacheFolder) {
    const Names wholeCopy{"0/3", "1", "1/3", "1", "2/3", "1", "3/3", "True"};
    // A missing built-in bundle still advances the count, and the copy is recorded as done, so the
    // next check does not try it again.
    fs::remove(BuiltIn + "/scenes");
    EXPECT_EQ(Check(), wholeCopy);
    EXPECT_FALSE(Resources.IsDownloaded("scenes"));
    EXPECT_NE(Resources.Load<TextAsset>("Hall/Title.v2").Asset, nullptr);
    EXPECT_THAT(Check(), ElementsAre("False"));

    // The recorded version is not enough on its own: a removed cache leads to another copy, as
    // does a new version with the cache in place.
    fs::remove_all(Cache);
    EXPECT_EQ(Check(), wholeCopy);
    Engine::Application::Instance().Version = "1.1.0";
    EXPECT_EQ(Check(), wholeCopy);
    EXPECT_THAT(Check(), ElementsAre("False"));
}

TEST_F(DecompressorTest, OnlyAManifestThatCanBeUsedRecordsTheVersion) {
    // A missing manifest is passed over in silence: the log taken in the loop below holds just the
    // one exception of the unusable text.
    fs::remove(BuiltIn + "/manifest.json");
    EXPECT_THAT(Check(), ElementsAre("False"));
    Manifest.m_Keys.at(0) = "..";
    Manifest.m_NecessaryPackages = Names{".."};
    for (const std::string& text : {std::string("{broken"), ToJson(Manifest).ToString()}) {
        WriteManifest(text);
        EXPECT_THAT(Check(), ElementsAre("False"));
        EXPECT_THAT(EngineLog.Take(), ElementsAre(StartsWith("Exception:")));
    }
    EXPECT_FALSE(Engine::Preferences::Instance().HasKey("Version_From_StremingAssets"));

    // An empty object is a usable manifest with nothing to copy. The failed checks recorded no
    // version, so this one still runs, and then stores the app's version.
    WriteManifest("{}");
    EXPECT_THAT(Check(), ElementsAre("True"));
    EXPECT_EQ(Engine::Preferences::Instance().GetString("Version_From_StremingAssets"), "1.0.0");
}

} // namespace
} // namespace Wallkeep::GameMain
