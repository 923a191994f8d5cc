#pragma once

#include <vector>

#include "common/containers/logic_dictionary.h"
#include "common/containers/logic_set.h"
#include "common/pools/poolable_object.h"
#include "common/text/point2.h"
#include "fight_core/fwd.h"
#include "fight_core/navigation/a_star_nodes.h"
#include "fight_core/navigation/plot_info.h"

namespace Wallkeep::AppCore {

/// Searches a path over free cells, in steps to the four neighbours, within a square window around
/// the start. Among open cells of equal cost, the oldest goes first.
class AStarForCell final : public IPoolableObject {
public:
    /// The window reaches `validCellCount` cells from the start.
    static AStarForCell* Create(INavigation& navigation, int validCellCount);
    void Destroy();

    void DoInit(INavigation& navigation, int validCellCount);

    /// Appends the cells' centres, from the destination back to the source. False also when both
    /// lie in one cell.
    bool FindPath(Vector3 srcPos, Vector3 dstPos, std::vector<Vector3>& path);
    /// Whether the cell is in the grid, and in the window of the last search.
    bool IsValidCellIndex(Point2 cell) const;
    void Clear();

private:
    void DoDestroy() override;
    INavigation& GetNavigation() const { return Require(_navigation, "The navigation"); }
    /// Null for a cell that is blocked or outside the window.
    IPlotInfo* GetPassablePlot(Point2 cell) const;
    void Expand(int node);

    INavigation* _navigation = nullptr;
    int _validCellCount = 0;
    Point2 _srcCell;
    AStarNodes<IPlotInfo> _nodes;
    LogicDictionary<IPlotInfo*, int, PlotInfoEqualityComparer> _openList;
    LogicSet<IPlotInfo*, PlotInfoEqualityComparer> _closeList;
};

} // namespace Wallkeep::AppCore
