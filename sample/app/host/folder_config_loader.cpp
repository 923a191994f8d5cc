/*
 * Serves configuration files by name from one root folder. The constructor checks the root, Load
 * turns a name into a path inside it and reads the text, and ListFiles walks a subtree and returns
 * names that Load takes. File status is asked for through error codes, so a missing file becomes
 * an empty result while a wrong kind of file is an exception.
 */
#include "sample/app/host/folder_config_loader.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "base/exception.h"
#include "base/files.h"
#include "base/format.h"
#include "base/text.h"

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
    using enum std::filesystem::file_type;
    const std::string path = JoinInsideFolder(_folder, file);
    std::error_code error;
    // The status call follows symbolic links, so a link is judged by its target.
    switch (std::filesystem::status(path, error).type()) {
        case not_found:
            return std::nullopt;
        case directory:
            throw InvalidDataException(Format("{0} is a folder, not a file.", ShownName{file}));
        // Reading a pipe would wait for a writer.
        case fifo:
        case socket:
        case block:
        case character:
            throw InvalidDataException(Format("{0} is not a file.", ShownName{file}));
        default:
            // What cannot be told (a folder that may not be searched) is said by the read.
            return ReadAllText(path);
    }
}

std::optional<std::vector<std::string>> FolderConfigLoader::ListFiles(std::string_view folder) {
    const std::filesystem::path root(_folder);
    const std::filesystem::path start =
        folder.empty() ? root : std::filesystem::path(JoinInsideFolder(_folder, folder));
    std::vector<std::string> files;
    std::error_code error;
    // A start that does not exist sets the error at once and gives an empty list, not nullopt.
    for (auto entry = std::filesystem::recursive_directory_iterator(start, error);
         !error && entry != std::filesystem::recursive_directory_iterator();
         entry.increment(error)) {
        if (entry->is_regular_file(error)) {
            // Relative to the root and not to the start, with forward slashes: listing "Maps"
            // gives "Maps/a.json", which can be passed to Load.
            files.push_back(entry->path().lexically_relative(root).generic_string());
        }
    }
    // The order of directory iteration is unspecified, so sorting gives the same files the same
    // order on each machine.
    std::ranges::sort(files);
    return files;
}

} // namespace Wallkeep::Sample
