/*
 * Steps downloads, loads and preloads of bundles frame by frame against a server that can
 * misbehave on request, and checks what reaches the cache. A test adds bundles, publishes them and
 * calls Start, then queues faults by path and pumps frames with Await, Step or StepWhile. The
 * verdict comes from three places: the callbacks, the list of requests, which TakeRequests empties
 * as it returns it, and the cache files, where "__temp" grows during a download and "__data" is
 * the finished bundle.
 */
#include <malloc.h>

#include <algorithm>
#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "base/sanitizers.h"
#include "easy_asset/web_requesters.h"
#include "platform/bundles/asset_bundle.h"
#include "platform/bundles/disk.h"
#include "platform/engine/assets.h"
#include "tests/support/base/child_process.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/easy_asset/asset_test.h"

#if defined(WALLKEEP_ADDRESS_SANITIZER) || defined(WALLKEEP_THREAD_SANITIZER)
// From the sanitizer's run-time, whose header not every compiler ships.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Wallkeep::EasyAsset {
namespace {

using Bundles::GetFileSize;
using Sample::ContentFault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Serves a folder from a process of its own, so that its memory does not count.
constexpr const char* PythonFileServer = R"(
import functools, http.server, sys

class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass

handler = functools.partial(Quiet, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
print(server.server_address[1], flush=True)
server.serve_forever()
)";

/// What the process holds on its heap, also under a sanitizer, which has an allocator of its own.
std::size_t GetHeapInUse() {
#if defined(WALLKEEP_ADDRESS_SANITIZER) || defined(WALLKEEP_THREAD_SANITIZER)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // glibc counts blocks that it maps on their own in hblkhd and not in uordblks. A buffer as
    // large as a bundle would be missed without the second term.
    return heap.uordblks + heap.hblkhd;
#endif
}

// Publishes one bundle on each side of the size from which a partial file is kept and resumed. The
// tests that need other bundles use AssetTest directly and publish their own.
struct DownloadTest : AssetTest {
    DownloadTest() {
        AddBundle("small", {{"Small.bytes", MakeNoise(1000)}});
        AddBundle("large", {{"Large.bytes", MakeNoise(300'000)}});
        Publish();
        Start();
    }

    // Size of the published bundle file, which is not the size of the asset inside. It throws when
    // the server folder has no such file.
    std::uint64_t SizeOf(const std::string& bundle) const {
        return GetFileSize(Folder.PathOf("server/" + bundle)).value();
    }

    bool IsCached(const std::string& bundle) const {
        return GetFileSize(GetCachePath(bundle, "__data")).has_value();
    }

    // Also returns when the load has failed, so the caller has to look at the asset object or the
    // last error.
    std::shared_ptr<AssetHandle> Load(std::string_view name) {
        return Await(Assets->LoadAssetAsync<Engine::TextAsset>(name, 0));
    }

    // Keeps the file's size, so that only a check of the content can notice the change. The file
    // must not be empty.
    static void FlipLastByte(const std::string& path) {
        Bytes bytes = ReadAllBytes(path);
        bytes.back() ^= 1;
        WriteFileAtomically(path, bytes);
    }
};

TEST_F(DownloadTest, ABadAnswerNeverEntersTheCacheAndTheThirdTryMaySucceed) {
    for (const std::string bundle : {"small", "large"}) {
        for (const auto fault : {ContentFault::Fail, ContentFault::Truncate, ContentFault::Corrupt,
                                 ContentFault::Oversize}) {
            SCOPED_TRACE(Format("{0}, fault {1}", bundle, fault));
            // The round before ended with a good copy in the cache, which would spare the next one
            // its requests.
            std::filesystem::remove_all(Folder.PathOf("persistent"));
            Start();
            // A download makes three tries. Five faults therefore fail all three of the first
            // download and two of the second, whose third try gets the good answer.
            Server.AddFault("/" + bundle, fault, 5);

            Names calls;
            const auto failed = Download({bundle});
            // An error without text is recorded as "no reason", so the comparison below also
            // proves that a reason was given.
            failed->OnDownloadErrorCallback += [&](const std::string& name, auto& error) {
                calls.push_back(error.empty() ? "no reason" : name);
            };
            failed->OnDownloadOverCallback +=
                [&](auto&, bool succeeded) { calls.push_back(Format("{0}", succeeded)); };
            // The size is checked at every step, so an oversized answer may not even pass through
            // the temporary file. While that file is absent the size is an empty optional, which
            // compares less than any number.
            StepWhile([&] {
                EXPECT_LE(GetFileSize(GetCachePath(bundle, "__temp")), SizeOf(bundle));
                return !failed->IsDone();
            });
            // One error for the file and not one for each try, and then the end of the whole
            // download.
            EXPECT_THAT(calls, ElementsAre(bundle, "False"));
            EXPECT_FALSE(IsCached(bundle));
            EXPECT_EQ(TakeRequests().size(), 3u);

            EXPECT_TRUE(Await(Download({bundle}))->IsSuccess());
            EXPECT_EQ(TakeRequests().size(), 3u);
            EXPECT_EQ(ReadAllBytes(GetCachePath(bundle, "__data")),
                      ReadAllBytes(Folder.PathOf("server/" + bundle)));
        }
    }
}

// Truncated answers stop at half of the file. The small bundle is then asked for again from the
// start, the large one from its half. The second answer for the large one ignores the range and
// sends everything, so the bytes already held must be replaced and not appended to.
TEST_F(DownloadTest, OnlyALargeFileIsResumedAndAServerMayIgnoreTheRange) {
    Server.AddFault("/small", ContentFault::Truncate);
    Server.AddFault("/large", ContentFault::Truncate);
    Server.AddFault("/large", ContentFault::IgnoreRange);
    EXPECT_NE(Load("Small")->GetAssetObject(), nullptr);
    EXPECT_NE(Load("Large")->GetAssetObject(), nullptr);
    EXPECT_THAT(TakeRequests(), ElementsAre("small", "small", "large",
                                            Format("large bytes={0}-", SizeOf("large") / 2)));
}

TEST_F(DownloadTest, BytesGoStraightToDiskSoAStallOrARestartLosesNone) {
    auto& clock = ManualClock::Install();
    Server.AddFault("/large", ContentFault::Stall, 2);
    const std::uint64_t half = SizeOf("large") / 2;
    // A stalled answer delivers half of what was asked for. For a file of 1001 bytes the first
    // leaves 500 on disk, and the second, asked for the other 501, adds 250 and leaves 750.
    const std::uint64_t threeQuarters = half + (SizeOf("large") - half) / 2;
    const auto awaitPartialFile = [&](std::uint64_t size) {
        // A file that does not exist yet also differs from the size, so this waits for its
        // creation too.
        StepWhile([&] { return GetFileSize(GetCachePath("large", "__temp")) != size; });
        Step(2);
    };

    const auto download = Download({"large"});
    awaitPartialFile(half);
    EXPECT_NEAR(download->GetProgress(), 0.5f, 0.01f);
    // The jump in time makes the downloader give up the stalled request and ask for the rest from
    // the half.
    clock.Advance(TimeSpan::FromSeconds(10));
    awaitPartialFile(threeQuarters);

    // Starts the asset system anew in the middle of the second stall. Only the partial file on
    // disk carries over, and the third request continues from its end.
    Start();
    EXPECT_NE(Load("Large")->GetAssetObject(), nullptr);
    EXPECT_THAT(TakeRequests(), ElementsAre("large", Format("large bytes={0}-", half),
                                            Format("large bytes={0}-", threeQuarters)));
}

TEST_F(DownloadTest, ADownloaderReportsItsFilesOnceEachAndSharesThemWithLoaders) {
    const auto handle = Assets->LoadAssetAsync<Engine::TextAsset>("Large", 0);
    // The large bundle is already being loaded, so the downloader has to join that request: two
    // requests serve everything. The repeated name counts once, and the unknown one is logged and
    // left out of the totals.
    const auto download = Download({"small", "unknown", "large", "small"});
    Names started;
    std::string progress;
    download->OnStartDownloadFileCallback += [&](auto& name, auto) { started.push_back(name); };
    // Each report overwrites the one before, so only the last is compared, when all files and
    // bytes are done.
    download->OnDownloadProgressCallback +=
        [&](auto... values) { progress = Format("{1}/{0} {3}/{2}", values...); };
    Await(download);
    Await(handle);
    EXPECT_THAT(started, ElementsAre("small", "large"));
    EXPECT_EQ(progress, Format("2/2 {0}/{0}", SizeOf("small") + SizeOf("large")));
    EXPECT_EQ(TakeRequests().size(), 2u);
    EXPECT_THAT(Errors, ElementsAre("unknown Not Exist !"));
}

TEST_F(DownloadTest, ACachedFileThatWentBadIsFetchedAgain) {
    Await(Download({"small", "large"}));
    // Drops the requests of the first download, so that the list at the end holds only what the
    // damage caused.
    TakeRequests();

    // Damage done while the system runs is found by the load, which fails and removes the file
    // without asking the server.
    FlipLastByte(GetCachePath("small", "__data"));
    EXPECT_THAT(Load("Small")->GetLastError(), HasSubstr("CrcMismatch"));
    EXPECT_FALSE(IsCached("small"));

    // Damage done before a start is found by the start itself, which still succeeds and drops the
    // file. The next load then fetches it.
    FlipLastByte(GetCachePath("large", "__data"));
    EXPECT_TRUE(Start()->IsSuccess());
    EXPECT_FALSE(IsCached("large"));
    EXPECT_NE(Load("Large")->GetAssetObject(), nullptr);
    EXPECT_THAT(TakeRequests(), ElementsAre("large"));
}

TEST_F(DownloadTest, ACacheFolderThatCannotBeUsedFailsTheInitialisation) {
    std::filesystem::remove_all(Folder.PathOf("persistent"));
    // An ordinary file now stands where the folder should be, so no cache folder can be made below
    // it.
    WriteFileAtomically(Folder.PathOf("persistent"), {});
    EXPECT_THAT(Start()->GetError(), HasSubstr("cannot be used"));
    EXPECT_FALSE(Await(Download({"small"}))->IsSuccess());
}

TEST_F(DownloadTest, ABuiltInCopyInAnyFormSparesTheServerUnlessItIsMissing) {
    // The built-in copy is stored uncompressed, so its file differs from the one on the server
    // although its content is the same. It must be accepted all the same.
    Bundles::BundleRecompression(Folder.PathOf("server/large"),
                                 Folder.PathOf("streaming/EasyAsset/large"),
                                 Bundles::Compression::None)
        .Finish();
    // The built-in manifest lists both bundles, but only the large one has a copy, so the small
    // one has to come from the server.
    Start(&Manifest);
    EXPECT_NE(Load("Large")->GetAssetObject(), nullptr);
    EXPECT_NE(Load("Small")->GetAssetObject(), nullptr);
    EXPECT_THAT(TakeRequests(), ElementsAre("small"));
}

TEST_F(DownloadTest, TheBuiltInRequesterRoundsHalvesToEvenAndReportsAMissingFile) {
    const auto cache = std::make_shared<BundleCache>();
    cache->Initialize({Folder.PathOf("cache"), "data", "info"});
    const std::string path = Folder.PathOf("two steps");
    WriteFileAtomically(path, EncodeBundleFile(Bytes(2 << 20), Bundles::Compression::Lz4));
    const auto request = [&](const std::string& source, std::int64_t size, int kind = 4) {
        return WebRequesterFactory::Create(
            WebRequesterType{kind}, source,
            {.Cache = cache, .BundleName = "b", .FileHash = "0", .FileSize = size}, false);
    };
    // The file takes two updates, and the first reports half of the size that the request states,
    // whatever the real size. Half of 3 is 1.5 and half of 5 is 2.5, and both round to 2. Rounding
    // up would give 3 for the second, cutting off 1 for the first.
    for (const std::int64_t size : {3, 5}) {
        const auto requester = request(path, size);
        requester->Update();
        EXPECT_EQ(requester->DownloadedBytes, 2u);
        requester->Update();
        EXPECT_EQ(requester->RequestHttpCode, 200);
    }

    const auto missing = request(Folder.PathOf("nothing"), 1);
    missing->Update();
    EXPECT_EQ(Format("{0} {1}", missing->RequestHttpCode, missing->RequestNetError),
              "404 FileNotFound");
    // The factory has already set this requester up, and a second Create on it is refused, even
    // after a failure.
    EXPECT_THROW(missing->Create(path, {}, false), InvalidOperationException);
    // The kinds just outside the valid range yield null instead of an exception.
    EXPECT_EQ(request(path, 1, 0), nullptr);
    EXPECT_EQ(request(path, 1, 5), nullptr);
}

TEST_F(DownloadTest, APreloadReportsAndReleasesItsFailureSoThatTheNextSucceeds) {
    // Three corrupt answers use up all tries of the small bundle and leave no fault for the second
    // preload.
    Server.AddFault("/small", ContentFault::Corrupt, 3);
    Names calls;
    const auto preload = Preload({"small", "large"});
    preload->OnLoadErrorCallback += [&](auto& name, auto&) { calls.push_back(name); };
    preload->OnLoadOverCallback += [&](auto&, bool ok) { calls.push_back(Format("{0}", ok)); };
    EXPECT_EQ(Await(preload)->GetError(), "Failed to load file : small");
    EXPECT_THAT(calls, ElementsAre("small", "False"));
    // The large bundle did load, and the failure of the other does not take it out of the count.
    EXPECT_EQ(preload->GetCurrentLoadCount(), 1);
    EXPECT_THAT(Infos, ElementsAre(Format("Begine to download : 2 files and {0} bytes",
                                          SizeOf("small") + SizeOf("large")),
                                   StartsWith("PreloadBundleOperation Loading Time : ")));
    EXPECT_TRUE(Await(Preload({"small", "large"}))->IsSuccess());
}

// Both bundles wait for the same dependency, whose three tries all fail. Bundles start from the
// end of the list, so "fight" meets the failure first and is the only one reported. The retry
// succeeds only if neither of them holds on to the failed dependency.
TEST_F(AssetTest, APreloadIsRetriedWithSuccessAlthoughTwoBundlesSharedTheFailedDependency) {
    AddBundle("shared", {});
    AddBundle("lobby", {}, {"shared"});
    AddBundle("fight", {}, {"shared"});
    Publish();
    Start();
    Server.AddFault("/shared", ContentFault::Corrupt, 3);

    Names reported;
    const auto preload = Preload({"lobby", "fight"});
    preload->OnLoadErrorCallback += [&](auto& name, auto&) { reported.push_back(name); };
    EXPECT_FALSE(Await(preload)->IsSuccess());
    EXPECT_THAT(reported, ElementsAre("fight"));
    EXPECT_TRUE(Await(Preload({"lobby", "fight"}))->IsSuccess());
}

TEST_F(AssetTest, APreloadStartsTwoAFrameFromTheEndUpToSixteenOfWhichEightDownload) {
    // With the clock in the test's hands, the stalled downloads do not time out while the frames
    // are counted.
    ManualClock::Install();
    Names bundles;
    for (int i = 0; i < 20; ++i) {
        bundles.push_back(std::to_string(i));
        AddBundle(bundles.back(), {});
        Server.AddFault("/" + bundles.back(), ContentFault::Stall);
    }
    Publish();
    Start();

    Names started;
    const auto preload = Preload(bundles);
    preload->OnStartLoadFileCallback += [&](auto& name, auto) { started.push_back(name); };
    Step();
    EXPECT_THAT(started, ElementsAre("19", "18"));
    // Eight frames of two starts each make sixteen, the limit, with four of the twenty bundles
    // still waiting.
    Step(7);
    EXPECT_EQ(started.size(), 16u);

    // Each stalled download stops at half of its bundle, so eight halves mean that all eight
    // running downloads have got as far as they will.
    const std::int64_t halfOfABundle = Manifest.m_Addresses.back().m_FileSize / 2;
    StepWhile([&] { return preload->GetCurrentLoadBytes() < 8 * halfOfABundle; });
    // Further frames would show a seventeenth start or a ninth request if the limits did not hold.
    Step(5);
    EXPECT_EQ(started.size(), 16u);
    EXPECT_EQ(TakeRequests().size(), 8u);
    EXPECT_EQ(preload->GetCurrentLoadCount(), 0);
}

TEST_F(AssetTest, ADownloadHoldsLittleOfItsBundleInMemory) {
    constexpr std::size_t BundleSize = 16 << 20;
    AddBundle("huge", {{"Huge.bytes", MakeNoise(BundleSize)}});
    Publish();
    ChildProcess server({"python3", "-c", PythonFileServer, Folder.PathOf("server")});
    // The script lets the system choose a free port and prints it once the socket is bound.
    // Reading that line thus also waits until the server can be reached.
    RemoteRoot = "http://127.0.0.1:" + server.ReadLine();
    Start();

    const auto download = Download({"huge"});
    const std::size_t heapAtRest = GetHeapInUse();
    std::size_t peak = heapAtRest;
    StepWhile([&] {
        peak = std::max(peak, GetHeapInUse());
        return !download->IsDone();
    });
    EXPECT_TRUE(download->IsSuccess()) << download->GetError();
    // The bundle has 16 MiB and the heap may grow by less than 1 MiB, so a download that gathers
    // the bundle in memory before writing it fails here.
    EXPECT_LT(peak - heapAtRest, BundleSize / 16);
}

TEST_F(AssetTest, AHostileManifestOrBundleFailsAndWritesNothingOutsideTheCache) {
    AddBundle("evil", {{"Evil.txt", "a"}});
    Publish();
    // Its index claims more than the bundle holds, under the CRC and size that the manifest states.
    const Bundles::PackedFile files[] = {{"Assets/Resource/Evil.txt", {'a'}}};
    Bytes content = Bundles::AssetBundle::BuildContent("evil", files);
    content.at(content.size() - 2) = 0xFF;
    const Bytes file = EncodeBundleFile(content, Bundles::Compression::Lz4);
    WriteFileAtomically(Folder.PathOf("server/evil"), file);
    // The CRC covers the unpacked content, while the size is that of the encoded file. Both must
    // match the altered bundle, or the load would fail on them before it reads the index.
    Manifest.m_Values[0].m_Crc = Bundles::ComputeCrc(content);
    Manifest.m_Addresses[0].m_FileSize = std::ssize(file);
    Start();

    const std::string cache = Folder.PathOf("persistent/EasyAsset/CacheFiles");
    const auto listOutsideCache = [&] {
        Names paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder.GetPath())) {
            if (!entry.path().string().starts_with(cache)) {
                paths.push_back(entry.path().string());
            }
        }
        // Directory iteration has no defined order, and the two listings are compared element by
        // element.
        std::ranges::sort(paths);
        return paths;
    };
    // Taken after Start, so that files made by a normal start do not count as a difference.
    const Names before = listOutsideCache();

    CompatibilityAssetBundleManifestData hostile = Manifest;
    // The name climbs out of the cache folder, and Initialize must refuse it. A copy of the
    // manifest and a separate EasyAssets leave the running system as it was for the load below.
    hostile.m_Addresses[0].m_FileName = "../../outside";
    EXPECT_THROW(EasyAssets().Initialize(false, true, &hostile, nullptr, *this),
                 InvalidDataException);
    const auto handle = Await(Assets->LoadAssetAsync<Engine::TextAsset>("Evil", 0));
    EXPECT_THAT(handle->GetLastError(), HasSubstr("NotValidData"));
    EXPECT_THAT(Errors, ElementsAre(HasSubstr("NotValidData")));
    EXPECT_EQ(listOutsideCache(), before);
    // The refused bundle leaves neither a finished nor a partial file behind.
    EXPECT_FALSE(GetFileSize(GetCachePath("evil", "__data")));
    EXPECT_FALSE(GetFileSize(GetCachePath("evil", "__temp")));
}

} // namespace
} // namespace Wallkeep::EasyAsset
