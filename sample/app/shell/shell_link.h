#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/event.h"
#include "sample/app/run/run_summary.h"

namespace Wallkeep::Sample {

/// Where the program and the application module that it has downloaded meet.
struct ShellLink {
    /// Not inline: the module keeps its own copy of whatever sample code it compiles.
    static ShellLink& Instance();

    // The run that the player asks for.
    std::string Mode;
    std::int64_t Seed = 1;
    int Workers = 1;
    /// The scheme by which to reach the game server.
    std::string Transport;

    /// The module's screen: a line of text at a time.
    Event<const std::string&> OnShow;

    /// Set by the module once it has started. The program then stops stepping the engine and calls
    /// this, which steps it on the run's own clock.
    std::function<RunSummary()> MainLoop;
};

} // namespace Wallkeep::Sample
