#pragma once

#include <array>
#include <span>
#include <vector>

#include "common/text/rect2.h"
#include "fight_core/grids/grid_layout.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

template <class TUserData>
struct SpaceGridCell {
    int X = 0;
    int Y = 0;
    Vector2 Center;
    TUserData UserData{};
};

/// The centres of a cell's four quarters, row by row from the lowest.
constexpr std::array<Vector2, 4> GetQuarterCenters(Vector2 center, Vector2 step) {
    const Vector2 low = center - step * 0.25f;
    const Vector2 high = center + step * 0.25f;
    return {low, {high.X, low.Y}, {low.X, high.Y}, high};
}

/// The look-ups of a `SpaceGrid`, which do not depend on what its cells hold.
class SpaceGridLayout : public GridLayout {
public:
    using GridLayout::IsValid;
    bool IsValid(Vector3 position) const;

    /// Clamped: a position outside the grid gives the nearest cell.
    Point2 GetCellIndex(Vector2 point) const;
    Point2 GetCellIndex(Vector3 position) const { return GetCellIndex(position.XZ()); }

    Point2 GetMinCellIndex(Vector3 position, float halfX, float halfY) const;
    /// An edge beyond the maximum is pulled back to one world unit (not one step) inside it.
    Point2 GetMaxCellIndex(Vector3 position, float halfX, float halfY) const;
    /// The cells that a box around `position` covers, both corners included.
    Rect2 GetRect(Vector3 position, float halfX, float halfY) const;

protected:
    Vector2 GetCellCenter(int x, int y) const;
    /// Column by column. Throws `ArgumentOutOfRangeException` outside the grid.
    std::size_t GetOffset(int x, int y) const;
};

/// A grid whose cells each carry a `TUserData`. They keep their addresses until the next `GenGrid`
/// or `Clear`.
template <class TUserData>
class SpaceGrid : public SpaceGridLayout {
public:
    using Cell = SpaceGridCell<TUserData>;

    /// Starts afresh, with default user data.
    void GenGrid(Vector2 min, Vector2 max, Vector2 step) {
        Clear();
        SetLayout({min, max, step});
        _cells = std::vector<Cell>(GetCellCount());
        for (int x = 0; x < GetXCount(); ++x) {
            for (int y = 0; y < GetYCount(); ++y) {
                Cell& cell = GetCell(x, y);
                cell.X = x;
                cell.Y = y;
                cell.Center = GetCellCenter(x, y);
            }
        }
    }

    void Clear() {
        _cells.clear();
        SetLayout({});
    }

    Cell& GetCell(int x, int y) { return _cells[GetOffset(x, y)]; }
    const Cell& GetCell(int x, int y) const { return _cells[GetOffset(x, y)]; }
    Cell& GetCell(Point2 index) { return GetCell(index.X, index.Y); }
    const Cell& GetCell(Point2 index) const { return GetCell(index.X, index.Y); }

    /// Column by column.
    std::span<Cell> GetCells() { return _cells; }
    std::span<const Cell> GetCells() const { return _cells; }

    /// Calls `visit(cell)` in rings `beginNear` to `endNear`; see `WalkRings`.
    template <class Visitor>
    bool IteratorNear(Visitor&& visit, Point2 center, int beginNear, int endNear) const {
        return WalkRings(center, beginNear, endNear,
                         [&](int x, int y) { return visit(GetCell(x, y)); });
    }

    /// The same from the centre cell, which is visited whatever `near` is.
    template <class Visitor>
    bool IteratorNear(Visitor&& visit, Point2 center, int near) const {
        return IteratorNear(visit, center, 0, std::max(near, 0));
    }

private:
    std::vector<Cell> _cells;
};

} // namespace Wallkeep::AppCore
