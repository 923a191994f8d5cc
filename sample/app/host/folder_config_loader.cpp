#include "sample/app/host/folder_config_loader.h"

#include <filesystem>

#include "base/files.h"

namespace Wallkeep::Sample {

std::optional<std::string> FolderConfigLoader::Load(std::string_view file) {
    const std::string path = JoinInsideFolder(_folder, file);
    std::error_code error;
    if (std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    return ReadAllText(path);
}

} // namespace Wallkeep::Sample
