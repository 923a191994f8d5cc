/*
 * Works out once which leaves lie under each grid cell, then files small entities through those
 * lists and hands large ones to the quadtree. The tree must be split before `Init` and not again
 * afterwards, since the cells keep bare pointers to its nodes.
 */
#include "fight_core/quad_tree/plot_info_in_quad_tree.h"

namespace Wallkeep::AppCore {

namespace {

bool IsLarge(const QuadEntity& entity) {
    return entity.GetQuadRect().GetWidth() >= PlotInfoInQuadTree::LargeEntityWidth;
}

} // namespace

void PlotInfoInQuadTree::Init(std::shared_ptr<IQuadTree> quadTree, Vector2 min, Vector2 max,
                              Vector2 step) {
    _quadTree = std::move(quadTree);
    _spaceGrid.GenGrid(min, max, step);
    QuadNodeSet leaves;
    for (auto& cell : _spaceGrid.GetCells()) {
        leaves.Clear();
        // A square, also when the cell is not one.
        GetQuadTree().QueryLeftNode(QuadRect(cell.Center, step.X * 0.5f), leaves);
        cell.UserData = leaves.ToVector();
    }
}

void PlotInfoInQuadTree::InsertEntity(Point2 newCellIndex, QuadEntity& quadEntity) {
    if (IsLarge(quadEntity)) {
        GetQuadTree().AddEntity(quadEntity);
        return;
    }
    for (QuadNode* leaf : _spaceGrid.GetCell(newCellIndex).UserData) {
        leaf->InsertEntity(quadEntity);
    }
}

void PlotInfoInQuadTree::CellChange(Point2 oldCellIndex, Point2 newCellIndex,
                                    QuadEntity& quadEntity) {
    if (IsLarge(quadEntity)) {
        GetQuadTree().RefreshEntity(quadEntity);
        return;
    }
    const auto& oldLeaves = _spaceGrid.GetCell(oldCellIndex).UserData;
    const auto& newLeaves = _spaceGrid.GetCell(newCellIndex).UserData;
    // Most short moves end here: with a step of 1 and a leaf from 0 to 8, the cells 2 to 3 and 3
    // to 4 both list just that leaf.
    if (oldLeaves == newLeaves) {
        return;
    }
    // In a leaf that both cells overlap, this moves the entity to the back.
    for (QuadNode* leaf : oldLeaves) {
        leaf->RemoveEntity(quadEntity);
    }
    // The removals must come first: a leaf ignores an entity that it already holds, so in the
    // reverse order a shared leaf would end up without it.
    for (QuadNode* leaf : newLeaves) {
        leaf->InsertEntity(quadEntity);
    }
}

} // namespace Wallkeep::AppCore
