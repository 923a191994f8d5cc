#pragma once

#include <algorithm>
#include <optional>

#include "platform/engine/rect.h"

namespace Wallkeep::DuruderuzOdov::RectExtension {

/// The area that both cover. None for rectangles that only touch.
inline std::optional<Rect> Overlaps(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.X, b.X);
    const float xMax = std::min(a.GetXMax(), b.GetXMax());
    const float yMin = std::max(a.Y, b.Y);
    const float yMax = std::min(a.GetYMax(), b.GetYMax());
    if (xMin < xMax && yMin < yMax) {
        return Rect::FromMinMax(xMin, yMin, xMax, yMax);
    }
    return std::nullopt;
}

} // namespace Wallkeep::DuruderuzOdov::RectExtension
