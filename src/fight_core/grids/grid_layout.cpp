/*
 * Derives the cell counts of a grid from its bounds and step, and maps points to cell indices
 * without clamping.
 */
#include "fight_core/grids/grid_layout.h"

#include "base/format.h"
#include "base/numerics.h"

namespace Wallkeep::AppCore {

namespace {

int CountCells(float min, float max, float step) {
    return step > 0.0f ? TruncateToInt((max - min) / step) : 1;
}

} // namespace

GridLayout::GridLayout(Vector2 min, Vector2 max, Vector2 step)
    : _min(min),
      _max(max),
      _step(step),
      _xCount(CountCells(min.X, max.X, step.X)),
      _yCount(CountCells(min.Y, max.Y, step.Y)) {
    // The signs are tested first, since `GetCellCount` converts to an unsigned type.
    if (_xCount < 0 || _yCount < 0 || GetCellCount() > MaxCellCount) {
        throw ArgumentOutOfRangeException(
            Format("A grid cannot reach from {0} to {1} in steps of {2}.", min, max, step));
    }
}

// With minimum 0 and step 2, -1.5 gives index 0 and -2 gives -1.
Point2 GridLayout::ToUnclampedIndex(Vector2 point) const {
    return {TruncateToInt((point.X - _min.X) / _step.X),
            TruncateToInt((point.Y - _min.Y) / _step.Y)};
}

} // namespace Wallkeep::AppCore
