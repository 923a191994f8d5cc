#pragma once

#include <algorithm>
#include <cstddef>

#include "common/text/point2.h"
#include "platform/engine/vector2.h"

namespace Wallkeep::AppCore {

/// The bounds and cell size of a uniform grid over the ground: grid x is world x, and grid y is
/// world z. A last partial cell is left out, and an axis without a positive step has one cell.
class GridLayout {
public:
    /// Far more than any map needs, and few enough that bad bounds cannot exhaust the memory.
    static constexpr int MaxCellCount = 1 << 24;

    GridLayout() = default;
    /// Throws `ArgumentOutOfRangeException` for crossed or non-finite bounds, or too many cells.
    GridLayout(Vector2 min, Vector2 max, Vector2 step);

    int GetXCount() const { return _xCount; }
    int GetYCount() const { return _yCount; }
    std::size_t GetCellCount() const { return static_cast<std::size_t>(_xCount) * _yCount; }
    const Vector2& GetMin() const { return _min; }
    const Vector2& GetMax() const { return _max; }
    const Vector2& GetStep() const { return _step; }
    float GetWidth() const { return _max.X - _min.X; }
    float GetHeight() const { return _max.Y - _min.Y; }

    bool IsValid(int x, int y) const { return x >= 0 && x < _xCount && y >= 0 && y < _yCount; }

protected:
    void SetLayout(const GridLayout& layout) { *this = layout; }

    /// Truncates toward zero, so index 0 also takes in the step below the minimum.
    Point2 ToUnclampedIndex(Vector2 point) const;

    /// Calls `visit(x, y)` for the cells of the square rings around `center`, where ring 0 is that
    /// cell alone. Each ring goes column by column from the left, each column from the bottom.
    /// False when a visit returns false, `center` is outside the grid, or the range is crossed.
    template <class Visitor>
    bool WalkRings(Point2 center, int firstRing, int lastRing, Visitor visit) const {
        if (!IsValid(center.X, center.Y) || lastRing < firstRing) {
            return false;
        }
        lastRing = std::min(lastRing, std::max(_xCount, _yCount));
        for (int ring = std::max(firstRing, 0); ring <= lastRing; ++ring) {
            for (int dx = -ring; dx <= ring; ++dx) {
                const int rowStep = dx == -ring || dx == ring ? 1 : 2 * ring;
                for (int dy = -ring; dy <= ring; dy += rowStep) {
                    const int x = center.X + dx;
                    const int y = center.Y + dy;
                    if (IsValid(x, y) && !visit(x, y)) {
                        return false;
                    }
                }
            }
        }
        return true;
    }

private:
    Vector2 _min;
    Vector2 _max;
    Vector2 _step;
    int _xCount = 0;
    int _yCount = 0;
};

} // namespace Wallkeep::AppCore
