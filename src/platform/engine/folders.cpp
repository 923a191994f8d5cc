/*
 * Keeps one process-wide set of folders and finds built-in resources in it. SetFolders has to run
 * before GetFolders or FindResourceText.
 */
#include "platform/engine/folders.h"

#include <filesystem>

#include "base/checks.h"
#include "base/files.h"
#include "base/process_state.h"
#include "platform/engine/preferences.h"

namespace Wallkeep::Engine {

namespace {

// Optional, so that "not yet set" differs from a set of empty paths.
struct FolderSetting {
    std::optional<Folders> Value;
};

} // namespace

Folders Folders::Under(const std::string& root) {
    return {.PersistentData = root + "/persistent",
            .TemporaryCache = root + "/temporary",
            .StreamingAssets = root + "/streaming",
            .Resources = root + "/resources",
            .Project = root + "/project"};
}

const Folders& GetFolders() {
    return Require(ProcessWide<FolderSetting>::Get().Value, "The setting of the engine's folders");
}

void SetFolders(Folders folders) {
    // Comes before the move below, which gives the path away. If opening throws, the previous
    // folders stay in force.
    Preferences::Instance().Open(folders.PersistentData + "/preferences.json");
    ProcessWide<FolderSetting>::Get().Value = std::move(folders);
}

std::optional<std::string> FindResourceText(std::string_view name) {
    // The suffix is added here, so callers pass the name without ".json".
    const std::string path = JoinInsideFolder(GetFolders().Resources, name) + ".json";
    if (!std::filesystem::exists(path)) {
        return std::nullopt;
    }
    return ReadAllText(path);
}

} // namespace Wallkeep::Engine
