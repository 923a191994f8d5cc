#include "base/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "base/exception.h"
#include "base/files.h"

namespace Wallkeep {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "wallkeep-XXXXXX") {
    if (!mkdtemp(_path.data())) {
        throw IOException("Cannot make a temporary folder.");
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::PathOf(std::string_view name) const {
    return JoinInsideFolder(_path, name);
}

} // namespace Wallkeep
