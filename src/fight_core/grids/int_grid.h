#pragma once

#include <vector>

#include "base/function_ref.h"
#include "fight_core/grids/grid_layout.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

/// A grid of integers. A cell outside it reads 0 and ignores a write.
class IntGrid : public GridLayout {
public:
    /// Starts afresh, with every cell 0.
    void GenGrid(Vector2 min, Vector2 max, Vector2 step);
    void Clear();

    void Reset(int value);
    /// Does nothing unless both grids have the same number of cells.
    void CopyCellValuesTo(IntGrid& grid) const;

    /// Row by row, and unchecked.
    int GetIndex(int x, int y) const { return x + y * GetXCount(); }
    /// Not clamped: the cell can lie outside the grid.
    Point2 GetCellIndex(Vector3 position) const;

    int GetCellValue(int x, int y) const { return IsValid(x, y) ? _cellValues[GetIndex(x, y)] : 0; }
    int GetCellValue(Vector3 position) const;
    void SetCellValue(int x, int y, int value);

    /// Visits each cell and its value in rings 0 to `near`; see `WalkRings`.
    bool IteratorNear(FunctionRef<bool(Point2, int)> visitor, Point2 centerCell, int near) const;

private:
    std::vector<int> _cellValues;
};

} // namespace Wallkeep::AppCore
