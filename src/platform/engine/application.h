#pragma once

#include <string>
#include <vector>

#include "base/process_state.h"

namespace Wallkeep::Engine {

/// What the host tells about the running program, before the first scene is loaded.
struct Application {
    static Application& Instance() { return ProcessWide<Application>::Get(); }

    /// The version of the installed package.
    std::string Version = "1.0.0";
    /// Begins with the program's own name.
    std::vector<std::string> CommandLine;
};

} // namespace Wallkeep::Engine
