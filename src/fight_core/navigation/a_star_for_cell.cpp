/*
 * Finds a way between two positions by expanding grid cells, cheapest first, until the destination
 * turns up among the open ones. `FindPath` fixes the window around the source cell, then `Expand`
 * moves one cell at a time from the open list to the closed one and offers its neighbours. Both
 * lists are keyed by cell; the open one holds indices into `_nodes`, so all three are emptied
 * together.
 */
#include "fight_core/navigation/a_star_for_cell.h"

#include <cstdlib>

#include "base/finally.h"
#include "common/pools/object_pool.h"
#include "fight_core/navigation/block_manager.h"
#include "fight_core/navigation/navigation.h"

namespace Wallkeep::AppCore {

AStarForCell* AStarForCell::Create(INavigation& navigation, int validCellCount) {
    return ObjectPool::Instance().Rent<AStarForCell>(navigation, validCellCount);
}

void AStarForCell::Destroy() {
    ObjectPool::Instance().Return(this);
}

void AStarForCell::DoInit(INavigation& navigation, int validCellCount) {
    _navigation = &navigation;
    _validCellCount = validCellCount;
    _srcCell = {};
}

void AStarForCell::DoDestroy() {
    _navigation = nullptr;
    Clear();
}

bool AStarForCell::FindPath(Vector3 srcPos, Vector3 dstPos, std::vector<Vector3>& path) {
    IPlotInfoManager& grid = GetNavigation().GetPlotInfoManager();
    // Set before the first `GetPassablePlot`, which measures the window from it. The source itself
    // is only looked up, so a search can set out from a blocked cell.
    _srcCell = grid.GetCellIndex(srcPos);
    IPlotInfo* const src = grid.GetPlotInfo(_srcCell.X, _srcCell.Y);
    IPlotInfo* const dst = GetPassablePlot(grid.GetCellIndex(dstPos));
    if (!src || !dst || src == dst) {
        return false;
    }

    // Also covers the return from inside the loop, after `path` has been filled. `_srcCell` stays,
    // for later calls of `IsValidCellIndex`.
    const ScopeExit tidy([this] { Clear(); });
    const float leadIn = Vector3::Distance(src->GetPosition(), srcPos);
    _openList.Add(src, _nodes.Start(*src, dst->GetPosition(), leadIn));
    while (!_openList.IsEmpty()) {
        // The first way that touches the destination is taken.
        if (const int* arrival = _openList.TryGetValue(dst)) {
            _nodes.WalkBack(*arrival,
                            [&](const IPlotInfo& plot) { path.push_back(plot.GetPosition()); });
            return true;
        }
        Expand(_nodes.FindCheapest(_openList));
    }
    return false;
}

void AStarForCell::Expand(int node) {
    // A copy of the pointer, not a reference to the node: `Reach` may grow the vector below and
    // move its nodes.
    IPlotInfo* const current = _nodes[node].At;
    _openList.Remove(current);
    _closeList.Add(current);
    const int x = current->GetX();
    const int y = current->GetY();
    for (const Point2 cell : {Point2{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
        IPlotInfo* const neighbour = GetPassablePlot(cell);
        if (!neighbour || _closeList.Contains(neighbour)) {
            continue;
        }
        if (const int* open = _openList.TryGetValue(neighbour)) {
            _nodes.Shorten(*open, node);
        } else {
            _openList.Add(neighbour, _nodes.Reach(*neighbour, node));
        }
    }
}

bool AStarForCell::IsValidCellIndex(Point2 cell) const {
    // With a source at (5, 5) and a count of 2, X and Y from 3 to 7 pass, so the window is 5 cells
    // wide.
    return GetNavigation().GetPlotInfoManager().GetPlotInfo(cell.X, cell.Y) &&
           std::abs(cell.X - _srcCell.X) <= _validCellCount &&
           std::abs(cell.Y - _srcCell.Y) <= _validCellCount;
}

IPlotInfo* AStarForCell::GetPassablePlot(Point2 cell) const {
    IPlotInfo* const plot = GetNavigation().GetPlotInfoManager().GetPlotInfo(cell.X, cell.Y);
    return IsValidCellIndex(cell) && !GetNavigation().GetBlockManager().IsBlock(plot, false)
               ? plot
               : nullptr;
}

void AStarForCell::Clear() {
    _nodes.Clear();
    _openList.Clear();
    _closeList.Clear();
}

} // namespace Wallkeep::AppCore
