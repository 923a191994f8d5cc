/*
 * Lets the detector run with and without frames and compares the log file it leaves: during a hang
 * the file holds what the main thread tracked since the last Update(), and while frames come it
 * does not exist.
 */
#include "launcher/utils/infinite_loop_detector.h"

#include <filesystem>

#include "base/files.h"
#include "base/temp_folder.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/step_until.h"

namespace Wallkeep::GameMain {
namespace {

using namespace std::chrono_literals;

class InfiniteLoopDetectorTest : public ProcessTest {
protected:
    // The detector is a singleton and outlives the fixture, so it is stopped before the folder it
    // writes to is removed.
    ~InfiniteLoopDetectorTest() override { Detector.Stop(); }

    void AwaitLog(std::string_view text) {
        StepUntil([&] { return std::filesystem::exists(Path) && ReadAllText(Path) == text; });
    }

    TempFolder Folder;
    const std::string Path = Folder.PathOf("InfiniteLoop.log");
    InfiniteLoopDetector& Detector = InfiniteLoopDetector::Instance();
};

TEST_F(InfiniteLoopDetectorTest, AHangKeepsWritingWhatTheMainThreadTracedSinceItsLastFrame) {
    Detector.Start(Folder.GetPath(), 2ms);
    AwaitLog("");

    Detector.Track("last frame");
    Detector.Update();
    Detector.Track("one");
    std::thread([&] { Detector.Track("worker"); }).join();
    AwaitLog("one\n");
    Detector.Track("two");
    AwaitLog("one\ntwo\n");
}

TEST_F(InfiniteLoopDetectorTest, NothingIsWrittenWhileFramesComeOrOnStopping) {
    Detector.Start(Folder.GetPath(), 400ms);
    // Covers the checks at 400 and 800 ms.
    const auto twoChecksLater = std::chrono::steady_clock::now() + 900ms;
    StepUntil([&] {
        Detector.Update();
        return std::chrono::steady_clock::now() > twoChecksLater;
    });
    // With an hour between checks, a file could come only from stopping.
    Detector.Start(Folder.GetPath(), 1h);
    Detector.Stop();
    EXPECT_FALSE(std::filesystem::exists(Path));

    Detector.Start(Folder.GetPath(), 2ms);
    AwaitLog("");
}

} // namespace
} // namespace Wallkeep::GameMain
