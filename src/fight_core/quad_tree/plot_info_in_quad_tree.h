#pragma once

#include <memory>
#include <vector>

#include "fight_core/grids/space_grid.h"
#include "fight_core/quad_tree/quad_tree.h"

namespace Wallkeep::AppCore {

/// Remembers which leaves of a quadtree each cell of a grid overlaps, so that a small object is
/// filed by its cell alone, with no descent. Callers pass the navigation grid's cell indexes, so
/// both grids must have the same bounds and step; a cell outside this one throws.
class PlotInfoInQuadTree {
public:
    /// From this width on, an object is filed by its own rectangle.
    static constexpr float LargeEntityWidth = 3.0f;

    void Init(std::shared_ptr<IQuadTree> quadTree, Vector2 min, Vector2 max, Vector2 step);
    void Clear() { _spaceGrid.Clear(); }

    void InsertEntity(Point2 newCellIndex, QuadEntity& quadEntity);
    void CellChange(Point2 oldCellIndex, Point2 newCellIndex, QuadEntity& quadEntity);

    /// See `IQuadTree::Search`.
    bool Search(Vector3 pos, float radius, QuadVisitor visit, QuadKinds kinds = AnyQuadKind) const {
        return GetQuadTree().Search(pos, radius, visit, kinds);
    }

private:
    IQuadTree& GetQuadTree() const { return Require(_quadTree, "The plot cache's quadtree"); }

    std::shared_ptr<IQuadTree> _quadTree;
    /// Every cell lists its leaves in the order of a search, so equal sets are equal lists.
    SpaceGrid<std::vector<QuadNode*>> _spaceGrid;
};

} // namespace Wallkeep::AppCore
