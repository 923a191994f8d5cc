#include <cstdio>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>

#include <CLI/CLI.hpp>

#include "base/exception.h"
#include "sample/app/program/simulate.h"

namespace Wallkeep::Sample {
namespace {

constexpr int MaxInt = std::numeric_limits<int>::max();
constexpr int MaxWorkers = 256;

void AddPlayOptions(CLI::App& command, PlayOptions& options) {
    command.option_defaults()->always_capture_default();
    command.add_option("--mode", options.Mode, "The kind of run")
        ->check(CLI::IsMember({"standard", "deadman", "challenge"}));
    command.add_option("--seed", options.Seed, "Decides the fight and the choice of cards")
        ->check(CLI::Range(0, MaxInt));
    command.add_option("--runs", options.Runs, "How many runs to play, with the following seeds")
        ->check(CLI::Range(1, MaxInt));
    command.add_option("--workers", options.Workers, "Threads for each frame's parallel work")
        ->check(CLI::Range(1, MaxWorkers));
    command.add_flag("--json", options.IsJson, "Print one line of JSON for each run");
}

int Run(int argc, char** argv) {
    CLI::App program("The client core of a roguelike in which pet heroes hold a city wall.",
                     "wallkeep");
    program.require_subcommand(1);
    int exitCode = EXIT_SUCCESS;

    PlayOptions play;
    std::string content = WALLKEEP_GAME_CONTENT;
    CLI::App& simulate = *program.add_subcommand("simulate", "Play runs from the content folder");
    AddPlayOptions(simulate, play);
    simulate.add_flag("--view", play.IsShown, "Run the presentation too; the runs stay the same");
    simulate.add_option("--content", content, "The folder of the game's files")
        ->check(CLI::ExistingDirectory);
    simulate.callback([&] { exitCode = Simulate(content, play); });

    try {
        program.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return program.exit(error);
    }
    return exitCode;
}

} // namespace
} // namespace Wallkeep::Sample

int main(int argc, char** argv) {
    try {
        return Wallkeep::Sample::Run(argc, argv);
    } catch (...) {
        const std::string failure = Wallkeep::ToString(std::current_exception());
        std::fprintf(stderr, "wallkeep: %s\n", failure.c_str());
        return EXIT_FAILURE;
    }
}
