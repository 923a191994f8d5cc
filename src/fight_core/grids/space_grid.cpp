/*
 * Turns ground positions into cell indices and indices into centres and storage offsets. Box
 * queries trim their corners to the grid first and then share the clamped look-up, whereas the
 * validity test uses the raw index, because a clamped one would accept every position.
 */
#include "fight_core/grids/space_grid.h"

#include "base/format.h"
#include "base/numerics.h"

namespace Wallkeep::AppCore {

bool SpaceGridLayout::IsValid(Vector3 position) const {
    const Point2 cell = ToUnclampedIndex(position.XZ());
    return IsValid(cell.X, cell.Y);
}

Point2 SpaceGridLayout::GetCellIndex(Vector2 point) const {
    const Point2 cell = ToUnclampedIndex(point);
    return {Clamp(cell.X, 0, GetXCount() - 1), Clamp(cell.Y, 0, GetYCount() - 1)};
}

Point2 SpaceGridLayout::GetMinCellIndex(Vector3 position, float halfX, float halfY) const {
    return GetCellIndex(Vector2(std::max(position.X - halfX, GetMin().X),
                                std::max(position.Z - halfY, GetMin().Y)));
}

Point2 SpaceGridLayout::GetMaxCellIndex(Vector3 position, float halfX, float halfY) const {
    // With a maximum of 100, an edge at 103 becomes 99, while one at exactly 100 is left to the
    // clamp in `GetCellIndex`.
    const auto pullBack = [](float edge, float max) { return edge > max ? max - 1.0f : edge; };
    return GetCellIndex(Vector2(pullBack(position.X + halfX, GetMax().X),
                                pullBack(position.Z + halfY, GetMax().Y)));
}

Rect2 SpaceGridLayout::GetRect(Vector3 position, float halfX, float halfY) const {
    return {GetMinCellIndex(position, halfX, halfY), GetMaxCellIndex(position, halfX, halfY)};
}

Vector2 SpaceGridLayout::GetCellCenter(int x, int y) const {
    const Vector2 offset(GetStep().X * static_cast<float>(x), GetStep().Y * static_cast<float>(y));
    return (GetMin() + offset) + GetStep() * 0.5f;
}

std::size_t SpaceGridLayout::GetOffset(int x, int y) const {
    if (!IsValid(x, y)) {
        throw ArgumentOutOfRangeException(Format("Cell ({0}, {1}) is outside the grid.", x, y));
    }
    // With 5 rows, cell (2, 3) is at 2 * 5 + 3 = 13. Unchecked, (2, 5) would give 15, which
    // belongs to (3, 0).
    return static_cast<std::size_t>(x) * GetYCount() + y;
}

} // namespace Wallkeep::AppCore
