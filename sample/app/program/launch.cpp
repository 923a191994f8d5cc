/*
 * Starts the launcher against a version server, steps engine frames until `ShellLink` holds a main
 * loop, then calls that loop to play the run and turns its summary into output and an exit code.
 * `Launch` settles the server and the data folder, making its own when none is given, and relies
 * on the destruction order of its locals to end them. `ShellLink` is where both sides meet:
 * `AskForRun` fills in the settings before the first frame, and `LauncherLoop` waits for
 * `MainLoop`. Messages tell the loop when to show the tips, measure the download and watch for
 * errors.
 */
#include "sample/app/program/launch.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>
#include <utility>

#include "base/clock.h"
#include "base/files.h"
#include "base/finally.h"
#include "base/format.h"
#include "base/temp_folder.h"
#include "common/messaging/pub_sub_system.h"
#include "easy_asset/easy_assets.h"
#include "launcher/resources/resource_loader.h"
#include "launcher/startup/step_messages.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"
#include "platform/native/recording_java.h"
#include "sample/app/host/console_log_writer.h"
#include "sample/app/program/launcher_screen.h"
#include "sample/app/program/print.h"
#include "sample/app/program/serve.h"
#include "sample/app/run/error_counter.h"
#include "sample/app/shell/launcher_shell.h"
#include "sample/app/shell/shell_link.h"
#include "sample/services/version_server.h"

namespace Wallkeep::Sample {
namespace {

using namespace GameMain::PubSubMsgs;

constexpr std::chrono::milliseconds FrameInterval(5);
/// The launcher itself tries for ever, and nobody here can answer its dialogs.
constexpr std::int64_t PatienceMilliseconds = 30'000;

/// Runs the launcher's frames in real time, until the module has started.
class LauncherLoop {
public:
    explicit LauncherLoop(Engine::SceneObject& scene) : _screen(scene) {
        PubSubSystem::Subscribe<LiveStartupDelayStartEndMsg>(Bind<&LauncherLoop::ShowTips>(this));
        PubSubSystem::Subscribe<LiveStartupDoDownloadPreloadBundlesMsg>(
            Bind<&LauncherLoop::MeasureDownload>(this));
        PubSubSystem::Subscribe<LiveStartupEnterLobbyMsg>(Bind<&LauncherLoop::WatchHandOver>(this));
    }

    // Takes back the same pairs of message and method that the constructor bound, since each
    // binding holds a pointer to this object.
    ~LauncherLoop() {
        PubSubSystem::Unsubscribe<LiveStartupDelayStartEndMsg>(Bind<&LauncherLoop::ShowTips>(this));
        PubSubSystem::Unsubscribe<LiveStartupDoDownloadPreloadBundlesMsg>(
            Bind<&LauncherLoop::MeasureDownload>(this));
        PubSubSystem::Unsubscribe<LiveStartupEnterLobbyMsg>(
            Bind<&LauncherLoop::WatchHandOver>(this));
    }

    /// Gives the size of the bundles that it had to download.
    std::int64_t Run() {
        Stopwatch frame = Stopwatch::StartNew();
        Stopwatch stuck = Stopwatch::StartNew();
        while (!ShellLink::Instance().MainLoop) {
            std::this_thread::sleep_for(FrameInterval);
            // The new watch starts as the old one is read, so the sleep and the previous step both
            // count: 5 ms asleep after a step of 20 ms makes a frame of 0.025 s.
            const TimeSpan length = std::exchange(frame, Stopwatch::StartNew()).GetElapsed();
            const float progress = _screen.GetShownProgress();
            Step(static_cast<float>(length.GetTotalSeconds()));
            // Only a new maximum of the bar restarts the patience. A changed hint does not, nor
            // does a second pass of the bar below its earlier maximum.
            if (_screen.GetShownProgress() > progress) {
                stuck.Restart();
            } else if (stuck.GetElapsedMilliseconds() > PatienceMilliseconds) {
                throw TimeoutException("The launcher does not get past this: " + _lastHint);
            }
        }
        return _downloadedBytes.value_or(0);
    }

private:
    // `TakeNewLines` has to run on each frame even when nobody listens to `OnShow`, because it
    // also raises the shown progress that `Run` compares.
    void Step(float seconds) {
        Engine::FrameLoop::Instance().Step(seconds);
        if (_handOverErrors && _handOverErrors->GetCount() > 0) {
            throw InvalidOperationException("The application module did not start: " +
                                            _handOverErrors->Describe());
        }
        for (const std::string& line : _screen.TakeNewLines()) {
            ShellLink::Instance().OnShow(line);
        }
        // An empty hint does not replace the last one, so the timeout can still name a dialog that
        // has closed since.
        if (std::string hint = _screen.GetHint(); !hint.empty()) {
            _lastHint = std::move(hint);
        }
    }

    void ShowTips(const LiveStartupDelayStartEndMsg&) { _screen.ShowTips(); }

    /// A download that is tried again asks only for what the first try left over.
    void MeasureDownload(const LiveStartupDoDownloadPreloadBundlesMsg&) {
        // A first measure of 0 bytes is kept as well, because the optional is set from then on.
        if (!_downloadedBytes) {
            auto& loader = GameMain::ResourceLoader::Instance();
            _downloadedBytes =
                loader.CreateBundlesDownloader(loader.GetNecessaryPackages().value())
                    ->GetTotalDownloadBytes();
        }
    }

    /// A hand-over that fails logs one error, and then nothing more happens.
    void WatchHandOver(const LiveStartupEnterLobbyMsg&) { _handOverErrors.emplace(); }

    LauncherScreen _screen;
    std::string _lastHint = "its first screen";
    std::optional<std::int64_t> _downloadedBytes;
    // Empty until the hand-over begins, so errors logged before it, as by a download that is tried
    // again, do not end the loop.
    std::optional<ErrorCounter> _handOverErrors;
};

/// Problems go to standard error, and the launcher's chatter nowhere.
void SetUpLogs() {
    Logger::Instance().AddWriter(LogTarget::Console,
                                 std::make_unique<ConsoleLogWriter>(nullptr, stderr));
    // From the start, so that the launcher's own failures say why before the module takes over.
    Logger::Instance().Start();
    // The engine's own console output goes off, and the handler below passes on what is not mere
    // information. Standard output stays free for the run's own lines.
    Engine::Log::SetConsoleEnabled(false);
    Engine::Log::OnMessage() += [](const Engine::LogEntry& entry) {
        if (entry.Type != Engine::LogType::Info) {
            std::fprintf(stderr, "%s\n", entry.Text.c_str());
        }
    };
}

void AskForRun(const LaunchOptions& options) {
    ShellLink& link = ShellLink::Instance();
    link.Mode = options.Play.Mode;
    link.Seed = options.Play.Seed;
    link.Workers = options.Play.Workers;
    link.Transport = options.Transport;
    // With JSON no handler is added, so the launcher's lines do not mix with the summary's single
    // line.
    if (!options.Play.IsJson) {
        link.OnShow += [](const std::string& line) { Print(line + "\n"); };
    }
}

RunSummary LaunchAndPlay(const ShellOptions& shell) {
    Native::RecordingJava::Install();
    // The loop is a temporary that dies at the end of this statement, so its subscriptions and its
    // error counter are gone before the module plays.
    const std::int64_t downloadedBytes = LauncherLoop(StartLauncher(shell)).Run();
    ShellLink::Instance().OnShow(Format("Downloaded {0} bytes.", downloadedBytes));

    // `Run` returns only once `MainLoop` is set, so it can be called here without a test.
    RunSummary summary = ShellLink::Instance().MainLoop();
    summary.DownloadedBytes = downloadedBytes;
    return summary;
}

} // namespace

int Launch(const LaunchOptions& options) {
    // Both are declared ahead of `endClient` because locals are destroyed in reverse: the client
    // quits first, then the temporary folder goes, then the server process. Each stays empty when
    // the options name a server or a folder.
    std::optional<ServerProcess> servers;
    std::optional<TempFolder> tempData;
    const std::string server = options.Server.empty() ? servers.emplace().GetUrl() : options.Server;
    const std::string data =
        options.DataFolder.empty() ? tempData.emplace().GetPath() : options.DataFolder;

    // The launcher would only log such a failure, and then try its download for ever.
    std::filesystem::create_directories(data);

    // The client ends while its servers and its folder are still there. Quitting saves.
    const ScopeExit endClient([] {
        Engine::FrameLoop::Instance().Quit();
        ResetProcessState();
    });
    // From here on a failure also passes through `endClient`, so a launcher that gets stuck still
    // quits the engine and resets the state.
    SetUpLogs();
    AskForRun(options);
    const RunSummary summary =
        LaunchAndPlay({.PackageFolder = options.PackageFolder,
                       .DataFolder = data,
                       .ModuleKey = ReadAllText(options.ModuleKeyFile),
                       .ServerUrl = VersionServer::MakeRequestFormat(server)});

    Print(options.Play.IsJson ? summary.ToJsonLine() + "\n" : "\n" + summary.ToAccount());
    // A finished run with one logged error still gives a failure. The code is chosen before
    // `endClient` runs, so quitting does not change it.
    return summary.Errors > 0 || !summary.IsFinished() ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace Wallkeep::Sample
