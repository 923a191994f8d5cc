/*
 * Parses the command line into one of three subcommands and runs it: `simulate`, `launch` or
 * `serve`. CLI11 fills variables that are local to `Run` and then calls the chosen command's
 * callback from within `parse`, so the work happens there and not after it. Faults of the command
 * line end in CLI11's own message, and other exceptions reach `main`, which prints them as one
 * line.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>

#include <CLI/CLI.hpp>

#include "base/exception.h"
#include "base/format.h"
#include "sample/app/program/launch.h"
#include "sample/app/program/serve.h"
#include "sample/app/program/simulate.h"

namespace Wallkeep::Sample {
namespace {

constexpr int MaxInt = std::numeric_limits<int>::max();
constexpr int MaxWorkers = 256;
constexpr int MaxPort = 65535;

void AddPlayOptions(CLI::App& command, PlayOptions& options) {
    // CLI11 applies these defaults to options added afterwards, so this comes first. The help then
    // shows the values that the struct starts with.
    command.option_defaults()->always_capture_default();
    command.add_option("--mode", options.Mode, "The kind of run")
        ->check(CLI::IsMember({"standard", "deadman", "challenge"}));
    command.add_option("--seed", options.Seed, "Decides the fight and the choice of cards")
        ->check(CLI::Range(0, MaxInt));
    command.add_option("--workers", options.Workers, "Threads for each frame's parallel work")
        ->check(CLI::Range(1, MaxWorkers));
    command.add_flag("--json", options.IsJson, "Print one line of JSON for each run");
}

int Run(int argc, char** argv) {
    CLI::App program("The client core of a roguelike in which pet heroes hold a city wall.",
                     "wallkeep");
    program.require_subcommand(1);
    // Set by the callbacks of `simulate` and `launch`; `serve` leaves it at success when it
    // returns.
    int exitCode = EXIT_SUCCESS;

    // The options and callbacks refer to these locals, which therefore have to live until `parse`
    // has returned.
    PlayOptions play;
    std::string content = WALLKEEP_GAME_CONTENT;
    CLI::App& simulate = *program.add_subcommand("simulate", "Play runs from the content folder");
    AddPlayOptions(simulate, play);
    simulate.add_option("--runs", play.Runs, "How many runs to play, with the following seeds")
        ->check(CLI::Range(1, MaxInt));
    simulate.add_flag("--view", play.IsShown, "Run the presentation too; the runs stay the same");
    simulate.add_option("--content", content, "The folder of the game's files")
        ->check(CLI::ExistingDirectory);
    simulate.callback([&] {
        // Each further run takes the next seed, which must be one that `--seed` takes too.
        if (play.Seed > MaxInt - (play.Runs - 1)) {
            // With 2 runs the highest seed allowed is 2147483646, and with 3 runs it is
            // 2147483645. Subtracting from the maximum keeps the test itself from overflowing. The
            // error is a `ParseError`, so it is reported like any other bad option.
            throw CLI::ValidationError(
                "--runs", Format("{0} runs from the seed {1} would pass the last seed, {2}",
                                 play.Runs, play.Seed, MaxInt));
        }
        exitCode = Simulate(content, play);
    });

    // Separate from `play`, so each command has its own defaults. `--runs` and `--view` are not
    // offered here.
    LaunchOptions start{.PackageFolder = WALLKEEP_PACKAGE,
                        .ModuleKeyFile = WALLKEEP_PACKED_CONTENT "/module.pub"};
    CLI::App& launch = *program.add_subcommand(
        "launch",
        "Download the game through the launcher, play a run, and have a server settle it");
    AddPlayOptions(launch, start.Play);
    launch.add_option("--server", start.Server, "A version server, in place of servers of its own")
        ->type_name("URL");
    launch.add_option("--transport", start.Transport, "How to reach the game server")
        ->check(CLI::IsMember({"tcp", "kcp", "ws"}));
    launch.add_option("--data", start.DataFolder, "Keeps the downloads for the next start")
        ->type_name("DIR");
    launch.callback([&] { exitCode = Launch(start); });

    int port = 0;
    CLI::App& serve = *program.add_subcommand("serve", "Run the servers that `launch` talks to");
    // Port 0 is within the range on purpose, as it asks for a free one.
    serve.add_option("--port", port, "The version server's port, in place of a free one")
        ->check(CLI::Range(0, MaxPort));
    serve.footer(DescribeServerLimits());
    serve.callback([&] { Serve(WALLKEEP_PACKED_CONTENT "/served", port); });

    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // `--help` arrives here as well, since CLI11 throws for it; `exit` prints the text and
        // gives 0 for it.
        return program.exit(error);
    }
    return exitCode;
}

} // namespace
} // namespace Wallkeep::Sample

int main(int argc, char** argv) {
    try {
        // Catching everything here makes sure that the stack unwinds, so that destructors such as
        // the one that stops the server process run before the failure is printed.
        return Wallkeep::Sample::Run(argc, argv);
    } catch (...) {
        const std::string failure = Wallkeep::ToString(std::current_exception());
        std::fprintf(stderr, "wallkeep: %s\n", failure.c_str());
        return EXIT_FAILURE;
    }
}
