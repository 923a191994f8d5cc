#pragma once

#include <optional>
#include <string>

namespace Wallkeep::GameMain::Utils {

/// A screen size in pixels.
struct ResolutionValue {
    ResolutionValue() = default;
    ResolutionValue(int width, int height) : Width(width), Height(height) {}

    bool IsValid() const { return Width > 0 && Height > 0; }

    /// `Key` does not count.
    bool operator==(const ResolutionValue& other) const {
        return Width == other.Width && Height == other.Height;
    }

    int Width = 0;
    int Height = 0;
    std::optional<std::string> Key;
};

} // namespace Wallkeep::GameMain::Utils
