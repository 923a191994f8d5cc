#pragma once

#include <string>
#include <vector>

#include "platform/engine/fwd.h"

namespace Wallkeep::Sample {

/// What a phone's package and operating system would give the launcher.
struct ShellOptions {
    /// Holds "Launcher.scene", the built-in "Resources" and any "StreamingAssets".
    std::string PackageFolder;
    /// Where the preferences, the bundle cache and partial downloads are kept.
    std::string DataFolder;
    /// The public key, as PEM text, that the application module must be signed with.
    std::string ModuleKey;
    /// The format of the version request, in place of the package's own when it is not empty.
    std::string ServerUrl;
    std::string PackageVersion = "1.0.0";
    std::vector<std::string> CommandLine;
};

/// Sets the engine up and loads the first scene, which takes one frame. The launcher then goes on
/// with each `FrameLoop::Step`. Returns the scene's root, under which its labels and buttons lie.
Engine::SceneObject& StartLauncher(const ShellOptions& options);

} // namespace Wallkeep::Sample
