#pragma once

#include <cstdint>
#include <string>

namespace Wallkeep::Sample {

/// Which runs the program plays, and how it prints them.
struct PlayOptions {
    std::string Mode = "standard";
    /// Of the first run; each further run takes the next.
    std::int64_t Seed = 1;
    int Runs = 1;
    int Workers = 1;
    bool IsJson = false;
    /// With the presentation on.
    bool IsShown = false;
};

/// Plays the runs on the content of a folder. Gives the program's exit code, which is a failure
/// when a run logged an error, was unfinished or failed, and throws for bad content.
int Simulate(const std::string& contentFolder, const PlayOptions& options);

} // namespace Wallkeep::Sample
