#pragma once

#include <string>

#include "sample/app/program/simulate.h"

namespace Wallkeep::Sample {

struct LaunchOptions {
    /// What the installed package holds.
    std::string PackageFolder;
    std::string ModuleKeyFile;

    /// The version server's address. Without one the program starts the servers itself.
    std::string Server;
    std::string Transport = "tcp";
    /// Without one, a folder that lasts for this start only.
    std::string DataFolder;
    /// One run, always shown.
    PlayOptions Play;
};

/// Goes through the launcher and hands over to the module that it downloads, which plays a run and
/// settles it with the game server. Gives the exit code, as `Simulate` does, and throws when the
/// launcher gets stuck.
int Launch(const LaunchOptions& options);

} // namespace Wallkeep::Sample
