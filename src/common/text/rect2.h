#pragma once

#include <algorithm>

#include "base/numerics.h"
#include "common/text/point2.h"

namespace Wallkeep::inline Common2 {

/// A rectangle of grid cells. `TopLeft` holds the smaller coordinate on both axes.
struct Rect2 {
    Point2 TopLeft;
    Point2 BottomRight;

    int GetWidth() const { return WrappingSubtract(BottomRight.X, TopLeft.X); }
    int GetHeight() const { return WrappingSubtract(BottomRight.Y, TopLeft.Y); }

    /// The border is outside.
    bool InRect(int x, int y) const {
        return TopLeft.X < x && x < BottomRight.X && TopLeft.Y < y && y < BottomRight.Y;
    }
    bool InRect(Point2 point) const { return InRect(point.X, point.Y); }

    /// Spans this `TopLeft` and the other's `BottomRight`, which need not cover both rectangles.
    Rect2 Merge(const Rect2& other) const {
        const auto [left, right] = std::minmax(TopLeft.X, other.BottomRight.X);
        const auto [top, bottom] = std::minmax(TopLeft.Y, other.BottomRight.Y);
        return {{left, top}, {right, bottom}};
    }
};

} // namespace Wallkeep::inline Common2
