/*
 * Answers whether cells are blocked by combining the static flag of the navigation grid with
 * counts kept in a grid of its own. Both grids share bounds and step, so one pair of indices
 * addresses a cell in either. Additions and removals go through `ChangeCounts`, which visits the
 * cells of a shape with `ForeachCovered`; the shape test reads the counts through the same walk.
 * Visitors return true to go on and false to stop. `Init` has to run before counts are read or
 * changed.
 */
#include "fight_core/navigation/block_manager.h"

#include "fight_core/navigation/navigation.h"

namespace Wallkeep::AppCore {

namespace {

constexpr float FirstSample = 0.1f;
constexpr float SampleSpacing = 0.5f;
/// From here on, the spacing is lost in rounding.
constexpr float LastSample = 1 << 23;

int StepToward(int from, int to) {
    return (to > from) - (to < from);
}

bool IsInCircle(const IPlotInfo& plot, const IPlotInfo& center, float radius) {
    return Vector3::Distance(plot.GetPosition(), center.GetPosition()) <= radius;
}

} // namespace

IPlotInfoManager& BlockManager::GetGrid() const {
    return _navigation.GetPlotInfoManager();
}

void BlockManager::Init() {
    _spaceGrid.GenGrid(GetGrid().GetMin(), GetGrid().GetMax(), GetGrid().GetStep());
}

bool BlockManager::IsBlock(int x, int y, bool onlyStaticBlock) const {
    return IsBlock(GetGrid().GetPlotInfo(x, y), onlyStaticBlock);
}

bool BlockManager::IsBlock(const IPlotInfo* plotInfo, bool onlyStaticBlock) const {
    return !plotInfo || plotInfo->IsStaticBlock() ||
           (!onlyStaticBlock && GetDynamicCount(plotInfo->GetX(), plotInfo->GetY()) > 0);
}

bool BlockManager::HasBlock(Vector3 fromPos, Vector3 toPos, bool onlyStaticBlock) const {
    const IPlotInfo* from = GetGrid().GetPlotInfo(fromPos);
    const IPlotInfo* to = GetGrid().GetPlotInfo(toPos);
    if (!from || !to) {
        return true;
    }
    Point2 cell{from->GetX(), from->GetY()};
    const Point2 end{to->GetX(), to->GetY()};
    if (cell.X != end.X && cell.Y != end.Y) {
        return HasStaticBlockOnDiagonal(fromPos, toPos);
    }
    // From (2, 5) to (5, 5) this tests X 2, 3 and 4. The start cell counts, so a dynamic block
    // there is found too unless only static ones are asked for. Within one cell nothing is tested.
    while (cell != end) {
        if (IsBlock(cell.X, cell.Y, onlyStaticBlock)) {
            return true;
        }
        cell.X += StepToward(cell.X, end.X);
        cell.Y += StepToward(cell.Y, end.Y);
    }
    return false;
}

bool BlockManager::HasStaticBlockOnDiagonal(Vector3 fromPos, Vector3 toPos) const {
    const Vector3 direction = (toPos - fromPos).Normalized();
    // Floats from 2^23 on are whole numbers, so adding 0.5 there could leave `t` unchanged and the
    // loop would not end.
    const float distance = std::min(Vector3::Distance(fromPos, toPos), LastSample);
    // For a distance of 1.3 the samples lie at 0.1, 0.6 and 1.1; the end point itself is not among
    // them. Samples outside the grid are passed over.
    for (float t = FirstSample; t < distance; t += SampleSpacing) {
        const IPlotInfo* plot = GetGrid().GetPlotInfo(fromPos + direction * t);
        if (plot && plot->IsStaticBlock()) {
            return true;
        }
    }
    return false;
}

void BlockManager::AddDynamicBlock(Vector3 pos, Shape shape, Vector2 data) {
    ChangeCounts(pos, shape, data, &BlockCount::NormalBlockCount, 1);
}

void BlockManager::DecDynamicBlock(Vector3 pos, Shape shape, Vector2 data) {
    ChangeCounts(pos, shape, data, &BlockCount::NormalBlockCount, -1);
}

void BlockManager::AddNotThroughBlock(Vector3 pos, Shape shape, Vector2 data) {
    ChangeCounts(pos, shape, data, &BlockCount::NotThroughCount, 1);
}

void BlockManager::DecNotThroughBlock(Vector3 pos, Shape shape, Vector2 data) {
    ChangeCounts(pos, shape, data, &BlockCount::NotThroughCount, -1);
}

void BlockManager::ChangeCounts(Vector3 pos, Shape shape, Vector2 data, int BlockCount::*counter,
                                int change) {
    ForeachCovered(pos, shape, data, [&](const IPlotInfo& plot) {
        // Counts rather than flags let blocks overlap: with two on a cell, taking one away leaves
        // 1 and the cell stays blocked. A removal must cover the same cells as its addition.
        _spaceGrid.GetCell(plot.GetX(), plot.GetY()).UserData.*counter += change;
        return true;
    });
}

bool BlockManager::ForeachCovered(Vector3 pos, Shape shape, Vector2 data, PlotVisitor visit) const {
    const IPlotInfo* center = GetGrid().GetPlotInfo(pos);
    if (!center) {
        return true;
    }
    const bool isCircle = shape == Shape::Circ;
    // Laid around the cell's centre, not `pos`, so that positions within one cell cover the same
    // cells. A circle takes its radius from `data.X` alone, and the box limits the walk before the
    // distance test.
    const Rect2 box = _spaceGrid.GetRect(center->GetPosition(), data.X, isCircle ? data.X : data.Y);
    for (int x = box.TopLeft.X; x <= box.BottomRight.X; ++x) {
        for (int y = box.TopLeft.Y; y <= box.BottomRight.Y; ++y) {
            IPlotInfo* const plot = GetGrid().GetPlotInfo(x, y);
            if (plot && (!isCircle || IsInCircle(*plot, *center, data.X)) && !visit(*plot)) {
                return false;
            }
        }
    }
    return true;
}

bool BlockManager::CheckBlock(Vector3 pos, Vector3 blockCenter, Shape shape, Vector2 data) const {
    const IPlotInfo* plot = GetGrid().GetPlotInfo(pos);
    const IPlotInfo* center = GetGrid().GetPlotInfo(blockCenter);
    if (!plot || !center) {
        return false;
    }
    // The centre's own cell is covered whatever size `data` gives.
    if (plot == center) {
        return true;
    }
    if (shape == Shape::Circ) {
        return IsInCircle(*plot, *center, data.X);
    }
    const auto [low, high] = _spaceGrid.GetRect(center->GetPosition(), data.X, data.Y);
    return low.X <= plot->GetX() && plot->GetX() <= high.X && low.Y <= plot->GetY() &&
           plot->GetY() <= high.Y;
}

bool BlockManager::CheckBlock(Vector3 pos) const {
    return IsBlock(GetGrid().GetPlotInfo(pos), false);
}

bool BlockManager::CheckBlock(Vector3 pos, Shape shape, Vector2 data, bool isNotThrough) const {
    int sum = 0;
    // The walk stops at the first static block or as soon as the running sum is positive, and a
    // stopped walk means blocked. For a position outside the grid nothing is visited and the
    // answer is false, whereas `CheckBlock(pos)` gives true there.
    return !ForeachCovered(pos, shape, data, [&](const IPlotInfo& plot) {
        const BlockCount& count = _spaceGrid.GetCell(plot.GetX(), plot.GetY()).UserData;
        sum += isNotThrough ? count.NotThroughCount : count.NormalBlockCount;
        return !plot.IsStaticBlock() && sum <= 0;
    });
}

bool BlockManager::CheckStaticBlock(Vector3 pos) const {
    return IsBlock(GetGrid().GetPlotInfo(pos), true);
}

int BlockManager::GetDynamicCount(int x, int y) const {
    const BlockCount& count = _spaceGrid.GetCell(x, y).UserData;
    return count.NormalBlockCount + count.NotThroughCount;
}

int BlockManager::GetNotThroughCount(int x, int y) const {
    return _spaceGrid.GetCell(x, y).UserData.NotThroughCount;
}

IPlotInfo* BlockManager::GetNearestPlotInfo(Vector3 position, bool includeBlock, int near) const {
    IPlotInfo* first = nullptr;
    const auto take = [&](IPlotInfo& plot) {
        first = &plot;
        return false;
    };
    IteratorNear(take, position, near, includeBlock);
    return first;
}

Vector3 BlockManager::GetNearestNonBlockPos(Vector3 position, bool& success, int near) const {
    if (const IPlotInfo* own = GetGrid().GetPlotInfo(position); !IsBlock(own, false)) {
        success = true;
        // `own` is not null here, because `IsBlock` reports null as blocked. X and Z are kept;
        // only the height comes from the cell.
        return {position.X, own->GetPosition().Y, position.Z};
    }
    const IPlotInfo* nearest = GetNearestPlotInfo(position, false, near);
    success = nearest != nullptr;
    return nearest ? nearest->GetPosition() : position;
}

bool BlockManager::IteratorNear(PlotVisitor visit, Vector3 pos, int near, bool includeBlock) const {
    const auto offer = [&](const SpaceGridCell<BlockCount>& cell) {
        IPlotInfo* const plot = GetGrid().GetPlotInfo(cell.X, cell.Y);
        // Cells without a plot and unwanted blocked ones count as true, so the search goes on past
        // them.
        return !plot || (!includeBlock && IsBlock(plot, false)) || visit(*plot);
    };
    return _spaceGrid.IteratorNear(offer, _spaceGrid.GetCellIndex(pos), near);
}

} // namespace Wallkeep::AppCore
