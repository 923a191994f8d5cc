#pragma once

#include <string>
#include <string_view>

namespace Wallkeep {

/// A new, empty folder that goes, with all it holds, when this object does.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& GetPath() const { return _path; }
    std::string PathOf(std::string_view name) const;

private:
    std::string _path;
};

} // namespace Wallkeep
