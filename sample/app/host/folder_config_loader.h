#pragma once

#include <string>
#include <vector>

#include "common/defines/config_source.h"

namespace Wallkeep::Sample {

/// Loads configuration files from one folder and those below it.
class FolderConfigLoader final : public IConfigLoader {
public:
    /// Throws `IOException` naming `folder` when it is not a folder, where each file would only
    /// be said to be missing.
    explicit FolderConfigLoader(std::string folder);

    /// Some names come from data, so one that leaves the folder throws `ArgumentException`. A
    /// folder or anything else that is no file in the name's place is the content's mistake, and
    /// throws `InvalidDataException` ("Maps.json is a folder, not a file.").
    std::optional<std::string> Load(std::string_view file) override;
    std::optional<std::vector<std::string>> ListFiles(std::string_view folder) override;

private:
    std::string _folder;
};

} // namespace Wallkeep::Sample
