/*
 * Runs the four servers in this process, and lets another process start them as a child. `Serve`
 * blocks the stop signals, starts the networking, makes the servers, prints their addresses and
 * waits for a signal while a worker thread drains the looper. `ServerProcess` forks, executes this
 * same program with `serve`, and reads the first line from a pipe that is the child's standard
 * output. That line is both the version server's address and the sign that all the servers have
 * been made, so its place and its form tie the two halves together.
 */
#include "sample/app/program/serve.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/format.h"
#include "base/json.h"
#include "base/worker_thread.h"
#include "common/core/run_logged.h"
#include "common/messaging/message_looper.h"
#include "common/timers/generic_timer.h"
#include "launcher/live/client_config.h"
#include "network/messages/net_message_manager.h"
#include "sample/app/host/console_log_writer.h"
#include "sample/app/host/message_pack_serializer.h"
#include "sample/app/host/standard_timer_factory.h"
#include "sample/app/program/print.h"
#include "sample/protocol/game_messages.h"
#include "sample/services/content_server.h"
#include "sample/services/game_server.h"
#include "sample/services/report_server.h"
#include "sample/services/version_server.h"

namespace Wallkeep::Sample {
namespace {

// Both the descriptor count and the text for `--help` are worked out from these two, so they
// change together.
constexpr HttpServerLimits WebLimits;
constexpr GameServerLimits GameLimits;
/// The version, content and report servers, each connection of the content server with the file
/// that it reads, the game's TCP and WebSocket ports, and the rest of the process.
constexpr std::size_t DescriptorsNeeded =
    4 * WebLimits.MaxConnections + 2 * GameLimits.MaxConnections + 64;

/// So that a flood at one port leaves descriptors to the others.
void EnsureDescriptors() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= DescriptorsNeeded) {
        return;
    }
    // A process may raise its soft limit up to the hard one without privileges. If 1000 were
    // needed and the hard limit were 600, it would ask for 600 and warn.
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, DescriptorsNeeded);
    setrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < DescriptorsNeeded) {
        Logger::Instance().LogWarning(
            "The servers may hold {0} descriptors together, and the process has {1}: a flood at "
            "one port can leave the others unanswered.",
            DescriptorsNeeded, limit.rlim_cur);
    }
}

/// Threads inherit the block, so it comes before the first of them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Unblocked, either signal would end the process at once by default, before `sigwait` could
    // take it and the servers could be destroyed.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void StartNetworking() {
    // Logs go to standard error, because the first line of standard output has to be the version
    // server's address.
    Logger::Instance().AddWriter(LogTarget::Console,
                                 std::make_unique<ConsoleLogWriter>(nullptr, stderr));
    Logger::Instance().Start();
    MessageSerializer::Instance().SetSerializer(std::make_shared<MessagePackSerializer>());
    TimerFactory::SetInstance(std::make_unique<StandardTimerFactory>());
    GenericTimerManager::Instance().Start();
    RegisterGameMessages();
    Network::NetMessageManager::Instance().Start();
}

std::string MakeVersionAnswer(const ContentServer& content, const ReportServer& reports,
                              const GameServer& game) {
    // The addresses come from servers that exist already, which is why `Serve` makes the version
    // server last.
    GameMain::ClientConfig config;
    config.IsRunning = true;
    config.Version = "1.0.1";
    config.ResourceUrl = content.GetUrl();
    config.ReportOperationUrl = reports.GetUrl();
    config.AgentUrls = game.GetUrls();
    config.GameNoticeId = 1;
    config.GameNotices = {{{.Title = "Welcome", .Content = "The orchard's wall needs you."}}};
    return ToJson(config).ToString();
}

[[noreturn]] void BecomeServer(const char* program, int output, pid_t parent) {
    // The setting survives `execl`, so the servers die even when the parent is killed and runs no
    // destructor.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A parent that died before the `prctl` call would send no signal, and the changed parent id
    // shows that case. `dup2` gives a copy without the close-on-exec flag, so standard output
    // stays open in the new program while the pipe's own ends close.
    if (getppid() == parent && dup2(output, STDOUT_FILENO) >= 0) {
        execl(program, program, "serve", nullptr);
    }
    // Reached only when the steps above fail. `_exit` skips the exit handlers and stdio buffers
    // that the fork copied from the parent.
    _exit(EXIT_FAILURE);
}

/// Runs the looper's actions as they come, until `Exit`.
void DrainLooper() {
    // The cancellation is caught inside, so that an ordinary stop does not reach `RunLogged` as a
    // failure.
    RunLogged([] {
        try {
            MessageLooper::Instance().Run();
        } catch (const OperationCanceledException&) {
            // `Exit` found it waiting.
        }
    });
}

/// Empty when the input ends first.
std::string ReadLine(int input) {
    std::string line;
    // The character is added after the newline test, so the result has no newline. An end of input
    // or a failed read drops a line that was begun.
    for (char next = 0; read(input, &next, 1) == 1; line += next) {
        if (next == '\n') {
            return line;
        }
    }
    return {};
}

} // namespace

void Serve(const std::string& contentRoot, int versionPort) {
    const sigset_t stopSignals = BlockStopSignals();
    StartNetworking();
    // Comes after the logger has its writer, since it may have to warn.
    EnsureDescriptors();

    const ContentServer content(contentRoot);
    const ReportServer reports;
    const GameServer game;
    const VersionServer version(MakeVersionAnswer(content, reports, game), versionPort);

    // In one piece, for a reader that leaves after the first line.
    std::string addresses = Format("version  {0}\ncontent  {1}\nreport   {2}\n", version.GetUrl(),
                                   content.GetUrl(), reports.GetUrl());
    for (const std::string& url : game.GetUrls()) {
        addresses += Format("game     {0}\n", url);
    }
    Print(addresses);

    // The looper ticks the servers' timers, such as the one that ends a KCP connection that never
    // connects, and nothing else here drains it.
    const WorkerThread looper(&DrainLooper);
    int received = 0;
    sigwait(&stopSignals, &received);
    // Without this the looper's thread would stay in `Run`. The thread object is declared after
    // the servers and so is destroyed before them, while what its timers tick still exists.
    MessageLooper::Instance().Exit();
}

std::string DescribeServerLimits() {
    const auto seconds = [](std::chrono::milliseconds time) {
        // Counting in `double` keeps fractions: 1500 ms becomes 1.5.
        return Format("{0}", std::chrono::duration<double>(time).count());
    };
    return Format(
        "Each of the version, content and report servers holds at most {0} connections at once, "
        "and closes one that has not sent a request's head within {1} s. The game server holds at "
        "most {2} connections at once on each of its TCP and WebSocket ports, and closes one that "
        "has not entered the game within {3} s. A connection beyond is closed at once.",
        WebLimits.MaxConnections, seconds(WebLimits.HeadTimeout), GameLimits.MaxConnections,
        seconds(GameLimits.EnterTimeout));
}

ServerProcess::ServerProcess() {
    // The link names the running program whatever the working directory or `argv[0]` is.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw IOException("There is no pipe to the servers.");
    }
    // Taken before the fork, because the child could otherwise read the id of whichever process
    // adopted it.
    const pid_t parent = getpid();
    _process = fork();
    if (_process == 0) {
        BecomeServer(program.c_str(), ends[1], parent);
    }
    // While this process held the writing end, a child that died early would not end the input,
    // and `ReadLine` would wait for ever. After a failed fork this close also ends the input, so
    // that case throws below too.
    close(ends[1]);
    const std::string line = ReadLine(ends[0]);
    close(ends[0]);
    if (line.empty()) {
        // The destructor does not run for an object whose constructor throws, so the child is
        // stopped here.
        Stop();
        throw IOException("The servers did not start.");
    }
    // In "version  URL" the last space is at index 8, so the address is taken from index 9 on.
    _url = line.substr(line.rfind(' ') + 1);
}

void ServerProcess::Stop() const {
    // A failed fork leaves -1 here, which `kill` would take to mean every process it may signal.
    if (_process > 0) {
        kill(_process, SIGTERM);
        // Waiting collects the child, so that no zombie stays behind, and returns once the servers
        // are gone.
        waitpid(_process, nullptr, 0);
    }
}

} // namespace Wallkeep::Sample
