#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Wallkeep::Engine {

/// Where the application keeps its files. The host sets them before the first frame.
struct Folders {
    /// Everything under `root`, in "persistent", "temporary", "streaming", "resources" and
    /// "project".
    static Folders Under(const std::string& root);

    /// The engine's own cache of downloaded bundles.
    std::string GetBundleCache() const { return PersistentData + "/BundleCache"; }

    std::string PersistentData;
    /// May be emptied between runs.
    std::string TemporaryCache;
    /// What ships inside the application; read-only.
    std::string StreamingAssets;
    /// The built-in resources, which ship too; see `FindResourceText`.
    std::string Resources;
    /// The unpacked content, for the editor.
    std::string Project;
};

/// Throws `NullReferenceException` until they have been set, so that nothing lands in a stray
/// place.
const Folders& GetFolders();
/// Also opens the `Preferences` that are kept in the persistent data.
void SetFolders(Folders folders);

/// The built-in resource of that name ("Live/LiveConfig"), which is a ".json" file of the resources
/// folder. None when there is no such file.
std::optional<std::string> FindResourceText(std::string_view name);

} // namespace Wallkeep::Engine
