#include "sample/app/host/folder_config_loader.h"

#include <filesystem>
#include <utility>

#include "base/exception.h"
#include "base/files.h"
#include "base/format.h"

namespace Wallkeep::Sample {

FolderConfigLoader::FolderConfigLoader(std::string folder) : _folder(std::move(folder)) {
    std::error_code error;
    const auto type = std::filesystem::status(_folder, error).type();
    if (type == std::filesystem::file_type::not_found) {
        throw IOException(Format("The content folder '{0}' does not exist.", _folder));
    }
    if (type != std::filesystem::file_type::directory) {
        throw IOException(Format("The content folder '{0}' is not a folder.", _folder));
    }
}

std::optional<std::string> FolderConfigLoader::Load(std::string_view file) {
    const std::string path = JoinInsideFolder(_folder, file);
    std::error_code error;
    if (std::filesystem::status(path, error).type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    return ReadAllText(path);
}

} // namespace Wallkeep::Sample
