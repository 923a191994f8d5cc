/*
 * Stores one integer for each cell of a `GridLayout` in a flat vector, whose size has to match the
 * layout for `GetIndex` to stay in range.
 */
#include "fight_core/grids/int_grid.h"

namespace Wallkeep::AppCore {

void IntGrid::GenGrid(Vector2 min, Vector2 max, Vector2 step) {
    // Bad bounds throw before anything is assigned, so the old grid stays whole.
    SetLayout({min, max, step});
    _cellValues.assign(GetCellCount(), 0);
}

void IntGrid::Clear() {
    *this = {};
}

void IntGrid::Reset(int value) {
    std::ranges::fill(_cellValues, value);
}

void IntGrid::CopyCellValuesTo(IntGrid& grid) const {
    // Only the totals are compared: a 2 by 6 grid copies into a 3 by 4 one, which keeps its own
    // layout.
    if (grid._cellValues.size() == _cellValues.size()) {
        grid._cellValues = _cellValues;
    }
}

Point2 IntGrid::GetCellIndex(Vector3 position) const {
    const Point2 cell = ToUnclampedIndex(position.XZ());
    // An axis without a positive step has the single index 0, whatever the division gave.
    return {GetStep().X > 0.0f ? cell.X : 0, GetStep().Y > 0.0f ? cell.Y : 0};
}

int IntGrid::GetCellValue(Vector3 position) const {
    const Point2 cell = GetCellIndex(position);
    return GetCellValue(cell.X, cell.Y);
}

void IntGrid::SetCellValue(int x, int y, int value) {
    if (IsValid(x, y)) {
        _cellValues[GetIndex(x, y)] = value;
    }
}

bool IntGrid::IteratorNear(FunctionRef<bool(Point2, int)> visitor, Point2 centerCell,
                           int near) const {
    return WalkRings(centerCell, 0, std::max(near, 0), [&](int x, int y) {
        return visitor({x, y}, _cellValues[GetIndex(x, y)]);
    });
}

} // namespace Wallkeep::AppCore
