#pragma once

namespace Wallkeep::inline Common2 {

/// A cell of a grid: its column and its row.
struct Point2 {
    int X = 0;
    int Y = 0;

    bool operator==(const Point2&) const = default;
};

} // namespace Wallkeep::inline Common2
