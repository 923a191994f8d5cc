#include "launcher/networking/file_downloader.h"

#include <sys/stat.h>

#include <filesystem>

#include "base/files.h"
#include "base/format.h"
#include "base/temp_folder.h"
#include "platform/engine/folders.h"
#include "sample/services/http_server.h"
#include "tests/support/base/hostile_http_server.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/engine_log_recorder.h"
#include "tests/support/engine/step_until.h"

namespace Wallkeep::GameMain {
namespace {

namespace fs = std::filesystem;
using Sample::HttpResponse;
using testing::ElementsAre;

HttpResponse Partial(std::string range, std::string body) {
    return {.Status = 206, .Body = std::move(body), .Headers = {{"Content-Range", range}}};
}

class FileDownloaderTest : public ProcessTest {
protected:
    FileDownloaderTest() {
        Engine::SetFolders(Engine::Folders::Under(_root.GetPath()));
        _downloader.OnDownloadSuccess += [this](FileDownloader&) { _outcomes.push_back(true); };
        _downloader.OnDownloadFail += [this](FileDownloader&) { _outcomes.push_back(false); };
    }

    void Begin(HttpResponse answer, std::string name = "/a", std::string_view version = "1") {
        {
            const std::lock_guard lock(_mutex);
            _answer = std::move(answer);
        }
        _outcomes.clear();
        EXPECT_TRUE(_downloader.Start(_server.GetUrl() + name, _target, version));
    }

    bool Download(HttpResponse answer, std::string name = "/a", std::string_view version = "1") {
        Begin(std::move(answer), std::move(name), version);
        StepUntil([&] { return !_outcomes.empty(); });
        return _outcomes.front();
    }

    /// Leaves "0123" of "0123456789" in the partial file.
    void Interrupt() {
        fs::remove(_target);
        EXPECT_FALSE(Download({.Body = "0123456789", .CutAfter = 4}));
    }

    static std::string Read(const std::string& path) {
        return fs::exists(path) ? ReadAllText(path) : "none";
    }

    std::string GetAskedRange() {
        const std::lock_guard lock(_mutex);
        return _range;
    }

    TempFolder _root;
    std::string _target = _root.PathOf("new/folder/Package.apk");
    const std::string _partial = _root.PathOf("temporary/Package");
    EngineLogRecorder _log;
    std::vector<bool> _outcomes;
    FileDownloader _downloader;

    std::mutex _mutex;
    HttpResponse _answer;
    std::string _range;
    Sample::HttpServer _server{[this](const Sample::HttpRequest& request) {
        const std::lock_guard lock(_mutex);
        _range = request.Headers.at("range");
        return _answer;
    }};
};

TEST_F(FileDownloaderTest, OnlyTheAskedRangeIsAppendedAndOnlyAWholeFileMoved) {
    const struct {
        HttpResponse Answer;
        const char* Target;
        const char* Partial;
    } cases[] = {
        {Partial("bytes 4-9/10", "456789"), "0123456789", "none"},
        {{.Body = "abcdefghij"}, "abcdefghij", "none"},
        {Partial("bytes 4-6/10", "456"), "none", "0123456"},
        {Partial("bytes 40-45/46", "456789"), "none", "0123"},
        {{.Status = 206, .Body = "456789"}, "none", "0123"},
        {{.Status = 503, .Body = "An error page"}, "none", "0123"},
        {{.Status = 204}, "none", "0123"},
        {{.Status = 416}, "none", "none"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(Format("{0} {1}", expected.Answer.Status, expected.Answer.Body));
        Interrupt();
        const bool succeeded = Download(expected.Answer);
        EXPECT_EQ(GetAskedRange(), "bytes=4-");
        EXPECT_EQ(succeeded, fs::exists(_target));
        EXPECT_EQ(Read(_target), expected.Target);
        EXPECT_EQ(Read(_partial), expected.Partial);
    }
}

TEST_F(FileDownloaderTest, AnotherAddressOrVersionStartsAfresh) {
    Interrupt();
    Download({.Status = 503}, "/b", "1");
    EXPECT_EQ(GetAskedRange(), "bytes=0-");
    Interrupt();
    Download({.Status = 503}, "/a", "2");
    EXPECT_EQ(GetAskedRange(), "bytes=0-");
}

TEST_F(FileDownloaderTest, ProgressCountsTheWholeFileAndRoundsHalvesToEven) {
    Download({.Body = "01234567", .CutAfter = 1});
    EXPECT_EQ(_downloader.GetDownloadedPercent(), 12);

    HttpResponse rest = Partial("bytes 1-7/8", "1234567");
    rest.CutAfter = 2;
    Download(rest);
    EXPECT_EQ(_downloader.GetTotalSize(), 8);
    EXPECT_EQ(_downloader.GetDownloadedSize(), 3);
    EXPECT_EQ(_downloader.GetDownloadedPercent(), 38);
}

TEST_F(FileDownloaderTest, AnUnknownLengthIsNoProgressAndAFailingHandlerNoFailure) {
    WriteFileAtomically(_target, AsBytes("old"));
    _downloader.OnDownloadProgress += [](FileDownloader& sender) {
        throw InvalidOperationException(Format("{0}%", sender.GetDownloadedPercent()));
    };
    EXPECT_TRUE(Download({.Body = "new", .AnnouncesLength = false}));
    EXPECT_EQ(Read(_target), "new");
    EXPECT_THAT(_log.Take(), ElementsAre("Exception: InvalidOperationException: 0%"));
}

TEST_F(FileDownloaderTest, ATrickleStallsAndLeavesWhatCameForTheNextAttempt) {
    auto& clock = ManualClock::Install();
    const HostileHttpServer trickle({.Head = HostileHttpServer::HeadWithoutLength(),
                                     .Piece = ".",
                                     .Pause = std::chrono::milliseconds(5)});
    EXPECT_TRUE(_downloader.Start(trickle.GetUrl() + "/a", _target, "1"));
    // A byte comes between any two steps of the clock.
    for (int steps = 0; _outcomes.empty(); ++steps) {
        ASSERT_LT(steps, 10);
        const std::uint64_t sent = trickle.GetSent();
        StepUntil([&] { return !_outcomes.empty() || trickle.GetSent() >= sent + 2; });
        clock.Advance(TimeSpan::FromSeconds(2));
    }
    EXPECT_THAT(_outcomes, ElementsAre(false));
    EXPECT_THAT(_log.Take(), ElementsAre("Error: " + trickle.GetUrl() +
                                         "/a - The package stalled: fewer than 1024 bytes came in "
                                         "10 s."));
    EXPECT_THAT(Read(_partial), testing::MatchesRegex("\\.+"));
}

TEST_F(FileDownloaderTest, StoppingFailsLaterUnlessAnotherDownloadHasBegun) {
    const HttpResponse stalling{.Body = "0123456789", .CutAfter = 4, .Stalls = true};
    Begin(stalling);
    EXPECT_FALSE(_downloader.Start("http://127.0.0.1/other", _target));
    StepUntil([&] { return _downloader.GetDownloadedSize() == 4; });
    _downloader.Stop();
    EXPECT_EQ(_downloader.GetUrl(), "");
    EXPECT_TRUE(_outcomes.empty());
    StepUntil([&] { return !_outcomes.empty(); });
    EXPECT_THAT(_outcomes, ElementsAre(false));
    EXPECT_THAT(_log.Take(), ElementsAre("Error:  - Request aborted"));

    Begin(stalling);
    _downloader.Stop();
    EXPECT_TRUE(Download(Partial("bytes 4-9/10", "456789")));
}

TEST_F(FileDownloaderTest, AWriteErrorDropsThePartialFile) {
    Interrupt();
    fs::remove(_partial);
    // It takes no byte, like a full disk.
    fs::create_symlink("/dev/full", _partial);
    EXPECT_FALSE(Download(Partial("bytes 0-9/10", "0123456789")));
    EXPECT_FALSE(fs::is_symlink(_partial));
    EXPECT_EQ(Read(_target), "none");
}

TEST_F(FileDownloaderTest, TheTargetMayLieOnAnotherFileSystem) {
    struct stat here {};
    struct stat there {};
    stat(_root.GetPath().c_str(), &here);
    if (stat("/dev/shm", &there) != 0 || here.st_dev == there.st_dev) {
        GTEST_SKIP() << "There is no second file system.";
    }
    const fs::path folder = "/dev/shm" / fs::path(_root.GetPath()).filename();
    _target = folder / "Package.apk";
    EXPECT_TRUE(Download({.Body = "0123456789"}));
    EXPECT_EQ(Read(_target), "0123456789");
    EXPECT_EQ(Read(_partial), "none");
    EXPECT_EQ(fs::remove_all(folder), 2u);
}

} // namespace
} // namespace Wallkeep::GameMain
