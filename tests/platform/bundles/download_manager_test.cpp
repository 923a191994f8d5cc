/*
 * Drives `DownloadManager` through failing, slow and resumed downloads, and checks when tries
 * begin, why they end and how bytes are counted. Requesters come from factories given to the
 * manager: a fake that fails on schedule, or real file requesters that talk to a local server. The
 * factories that record tries add them to the global `Tries`, stamped with the engine's real time.
 * Time moves only as the tests step the frame loop and, where installed, the manual clock, so the
 * spacing of tries can be compared exactly.
 */
#include "platform/bundles/download_manager.h"

#include <utility>
#include <vector>

#include "base/files.h"
#include "base/format.h"
#include "base/temp_folder.h"
#include "platform/bundles/bundle_cache.h"
#include "platform/bundles/file_requesters.h"
#include "platform/engine/frame_loop.h"
#include "tests/support/base/hostile_http_server.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/step_until.h"

namespace Wallkeep::Bundles {
namespace {

double GetRealTime() {
    return Engine::FrameLoop::Instance().GetTime(Engine::Clock::Real);
}

/// Whether each try took the built-in copy, and the engine's real time at which it began.
std::vector<std::pair<bool, double>> Tries;
/// How long each try takes to fail.
double SecondsToFail = 0.0;

/// Fails as a server that answers 503 does, `SecondsToFail` after it began.
class FailingRequester final : public IWebRequester {
public:
    // Stands in for the manager's requester factory, so each call is one try. It sets `InProgress`
    // itself, since `Create` does nothing here.
    static std::unique_ptr<IWebRequester> Start(WebRequesterType type, const std::string&,
                                                const BundleInfo&, bool) {
        Tries.emplace_back(type == WebRequesterType::StreamingAssetsRequester, GetRealTime());
        auto requester = std::make_unique<FailingRequester>();
        requester->Status = ERequestStatus::InProgress;
        return requester;
    }

    void Create(const std::string&, const BundleInfo&, bool) override {}
    void Update() override {
        // With `SecondsToFail` at 0 the first update already fails; at 3 the failure comes in the
        // first update at least 3 s after the start.
        if (GetRealTime() >= _began + SecondsToFail) {
            RequestNetError = "HTTP/1.1 503 Service Unavailable";
            Status = ERequestStatus::Error;
        }
    }
    void Abort() override {}
    void IsNeedLoadAssetBundle(bool) override {}
    std::shared_ptr<AssetBundle> TryGetAssetBundle() override { return nullptr; }

private:
    double _began = GetRealTime();
};

struct DownloadManagerTest : ProcessTest {
    // `Tries` and `SecondsToFail` are globals that outlive a fixture, so they are reset for each
    // test. `Folder` and `Cache` are already built when this body runs.
    DownloadManagerTest() {
        Cache->Initialize({Folder.PathOf("cache"), "data", "info"});
        Tries.clear();
        SecondsToFail = 0.0;
    }

    // A power of two, so adding up frames brings no rounding error, and times can be compared for
    // equality.
    static constexpr float FrameSeconds = 0.25f;

    /// Runs frames of `FrameSeconds` until the download has failed, and gives its tries:
    /// from the built-in copy or not, and when after the first.
    std::vector<std::pair<bool, double>> FailAll(const BundleInfo& bundle) {
        DownloadManager manager(&FailingRequester::Start);
        const auto downloader = manager.Download(bundle, {.Tries = 3});
        while (!downloader->IsDone()) {
            Engine::FrameLoop::Instance().Step(FrameSeconds);
            manager.Update();
        }
        EXPECT_FALSE(downloader->IsSuccess());
        EXPECT_EQ(downloader->GetLastError(), "HTTP/1.1 503 Service Unavailable");
        // Takes the list and leaves an empty one for the next case.
        auto tries = std::exchange(Tries, {});
        // Times are made relative to the first try, as the engine's clock goes on from case to
        // case. `at` throws if no try was made.
        const double first = tries.at(0).second;
        for (auto& entry : tries) {
            entry.second -= first;
        }
        return tries;
    }

    TempFolder Folder;
    std::shared_ptr<BundleCache> Cache = std::make_shared<BundleCache>();
};

// The spacing counts from the start of one try to the start of the next, not from the failure. A
// try that takes 3 s has already outlasted the first pause, so the second begins one frame later,
// at 3.25 s, and the third follows two pauses after that. A failed built-in copy costs no pause:
// the server is asked in the next frame, and the first pause comes only after that try.
TEST_F(DownloadManagerTest, TriesFromTheServerAreSpacedTwiceAsFarEachTime) {
    constexpr double Pause = Downloader::FirstPauseSeconds;
    constexpr double Frame = FrameSeconds;
    const struct {
        const char* Name;
        bool HasBuiltInCopy;
        double SecondsToFail;
        std::vector<std::pair<bool, double>> Tries;
    } cases[] = {
        {"failing at once", false, 0.0, {{false, 0.0}, {false, Pause}, {false, 3 * Pause}}},
        // The next try begins in the frame after the failure.
        {"failing after its spacing",
         false,
         3.0,
         {{false, 0.0}, {false, 3.0 + Frame}, {false, 3.0 + Frame + 2 * Pause}}},
        {"with a built-in copy", true, 0.0, {{true, 0.0}, {false, Frame}, {false, Frame + Pause}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        BundleInfo bundle{.Cache = Cache, .BundleName = "b", .FileHash = "0", .FileSize = 1};
        if (test.HasBuiltInCopy) {
            bundle.StreamingAssetPath = "b";
        }
        // Set before `FailAll`, because the requesters read this global in their updates.
        SecondsToFail = test.SecondsToFail;
        EXPECT_THAT(FailAll(bundle), testing::ContainerEq(test.Tries));
    }
}

TEST_F(DownloadManagerTest, APauseGivesWayToABlockingWaitAndToAnAbort) {
    DownloadManager manager(&FailingRequester::Start);
    const auto downloader = manager.Download(
        {.Cache = Cache, .BundleName = "b", .FileHash = "0", .FileSize = 1}, {.Tries = 3});
    manager.Update();
    // No frame is stepped between the two updates, so the second try can only come from ending the
    // pause.
    downloader->EndPause();
    manager.Update();
    EXPECT_EQ(Tries.size(), 2u);

    manager.DestroyAll();
    EXPECT_TRUE(downloader->IsDone());
    EXPECT_EQ(downloader->GetLastError(), "The download was aborted.");
    // Four pauses are longer than the two due before a third try, so a retry that survived the
    // abort would show up as a third entry.
    Engine::FrameLoop::Instance().Step(static_cast<float>(4 * Downloader::FirstPauseSeconds));
    downloader->Update();
    EXPECT_EQ(Tries.size(), 2u);
}

// With `StallBytes` at 1024 the few bytes that arrive in 10 s are too few, so the try stalls. With
// 1, the byte that comes in every step is enough, and only the limit on the whole try ends it.
TEST_F(DownloadManagerTest, ATrickleStallsOrIsGivenUpWhenItsSizeShouldHaveComeAndIsTriedAgain) {
    auto& clock = ManualClock::Install();
    const struct {
        std::uint64_t StallBytes;
        double Seconds;
        const char* Error;
    } cases[] = {
        {1024, 10.0, "The download stalled: fewer than 1024 bytes came in 10 s."},
        // 30 s, and 4 s for its 32 KiB at 8 KiB a second.
        {1, 34.0, "The download took longer than 34 s."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Error);
        Tries.clear();
        const HostileHttpServer trickle({.Head = HostileHttpServer::HeadWithoutLength(),
                                         .Piece = ".",
                                         .Pause = std::chrono::milliseconds(5)});
        // Records the start of each try, then hands over to a real requester, so the limits are
        // tested on actual network traffic.
        DownloadManager manager([](WebRequesterType, const std::string& url,
                                   const BundleInfo& bundle,
                                   bool wantsBundle) -> std::unique_ptr<IWebRequester> {
            Tries.emplace_back(false, GetRealTime());
            auto requester = std::make_unique<FileGeneralRequester>();
            requester->Create(url, bundle, wantsBundle);
            return requester;
        });
        const auto downloader = manager.Download({.Cache = Cache,
                                                  .BundleName = "b",
                                                  .FileHash = "0",
                                                  .FileSize = 32 << 10,
                                                  .RemoteURL = trickle.GetUrl() + "/b"},
                                                 {.Tries = 2,
                                                  .Timeout = TimeSpan::FromSeconds(10),
                                                  .StallBytes = test.StallBytes,
                                                  .LeastTryTime = TimeSpan::FromSeconds(30),
                                                  .SlowestSpeed = 8 << 10});
        // A byte comes between any two steps of the clock.
        constexpr float Step = 2.0f;
        for (int steps = 0; Tries.size() < 2; ++steps) {
            // Ends a loop that would otherwise hang if no second try came. The longer case needs
            // 34 / 2 = 17 steps, which fits below 20.
            ASSERT_LT(steps, 20);
            const std::uint64_t before = downloader->GetDownloadedBytes();
            // Waits for real traffic while the test's time stands still. The second try also ends
            // the wait, since its own byte count may not exceed `before`.
            StepUntil(
                [&] {
                    manager.Update();
                    return Tries.size() == 2 || downloader->GetDownloadedBytes() > before;
                },
                0.0f);
            // The manual clock and the frame loop are separate and must move by the same amount:
            // the limits are to run out in step with the engine time that `Tries` records.
            clock.Advance(TimeSpan::FromSeconds(static_cast<std::int64_t>(Step)));
            Engine::FrameLoop::Instance().Step(Step);
        }
        EXPECT_EQ(downloader->GetLastError(), test.Error);
        // Exact, with no extra frame as in `FailAll`: the manager is updated repeatedly while time
        // stands still, so the failure and the next try fall at the same moment. 10 and 34 are
        // both multiples of the 2 s step.
        EXPECT_EQ(Tries[1].second - Tries[0].second, test.Seconds);
        // The second try is still running, so the error read above is that of the first.
        EXPECT_FALSE(downloader->IsDone());
    }
}

// The server answers 200 with all 65,536 bytes although 49,152 are already on disk. Adding the two
// would give 114,688, so the count has to start again from zero.
TEST_F(DownloadManagerTest, AWholeFileInAnswerToARangeIsCountedFromItsFirstByte) {
    auto& clock = ManualClock::Install();
    constexpr std::uint64_t Size = 64 << 10;
    const HostileHttpServer whole(
        {.Head = Format("HTTP/1.1 200 OK\r\nContent-Length: {0}\r\n\r\n", Size),
         .Piece = std::string(1024, '.'),
         .Pieces = Size / 1024,
         .Pause = std::chrono::milliseconds(20)});
    DownloadManager manager([](WebRequesterType, const std::string& url, const BundleInfo& bundle,
                               bool wantsBundle) -> std::unique_ptr<IWebRequester> {
        auto requester = std::make_unique<FileResumeRequest>();
        requester->Create(url, bundle, wantsBundle);
        return requester;
    });
    // Lets even this small partial file be resumed.
    manager.ResumeThreshold = 0;
    const BundleInfo bundle{.Cache = Cache,
                            .BundleName = "b",
                            .FileHash = "0",
                            .FileSize = static_cast<std::int64_t>(Size),
                            .RemoteURL = whole.GetUrl() + "/b"};
    // Three quarters came before, and the server sends all of it again.
    WriteFileAtomically(bundle.GetTempDataFilePath(), AsBytes(std::string(Size / 4 * 3, '.')));
    // A single try, so the failure at the end finishes the download and the loop below stops. The
    // time limit is 30 s plus 65,536 / 1024 = 64 s, 94 s in all, which leaves room for 64 pieces
    // at one second each.
    const auto downloader = manager.Download(bundle, {.Tries = 1,
                                                      .Timeout = TimeSpan::FromSeconds(10),
                                                      .StallBytes = 1024,
                                                      .LeastTryTime = TimeSpan::FromSeconds(30),
                                                      .SlowestSpeed = 1024});
    // A second of the clock for each change of the bytes: a slow link, but no stalled one.
    while (!downloader->IsDone()) {
        // Compared with `!=` below, not `>`, because the count may drop from the resumed bytes
        // when the whole file starts to arrive.
        const std::uint64_t before = downloader->GetDownloadedBytes();
        StepUntil(
            [&] {
                manager.Update();
                return downloader->IsDone() || downloader->GetDownloadedBytes() != before;
            },
            0.0f);
        clock.Advance(TimeSpan::FromSeconds(1));
        Engine::FrameLoop::Instance().Step(1.0f);
    }
    // It came whole, and only its check, of what is no bundle, failed it.
    EXPECT_EQ(downloader->GetDownloadedBytes(), Size);
    // The messages for a stall and for a try that took too long both contain "download", so its
    // absence rules them out.
    EXPECT_THAT(downloader->GetLastError(), testing::Not(testing::HasSubstr("download")));
}

} // namespace
} // namespace Wallkeep::Bundles
