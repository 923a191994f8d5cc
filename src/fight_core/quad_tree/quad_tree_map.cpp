/*
 * Builds one quadtree per listed union at start and hands each to the fight controller, which owns
 * the link between union id and tree from then on. The component keeps no tree itself: the gizmo
 * pass asks the controller again on each draw, so it shows the tree that is registered at that
 * moment. The bounds, depth and union ids must therefore be set before the start, while the
 * display fields are read anew at each draw.
 */
#include "fight_core/quad_tree/quad_tree_map.h"

#include <array>

#include "fight_core/controllers/fight_controller.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/entities/node.h"
#include "fight_core/grids/grid_gizmos.h"
#include "fight_core/quad_tree/quad_tree.h"
#include "platform/engine/gizmos.h"

namespace Wallkeep::AppCore {

void QuadTreeMap::DescribeFields(FieldTable<QuadTreeMap>& fields) {
    WALLKEEP_FIELD(fields, _min);
    WALLKEEP_FIELD(fields, _max);
    WALLKEEP_FIELD(fields, _WorldStep);
    WALLKEEP_FIELD(fields, _depth);
    WALLKEEP_FIELD(fields, _unions);
    WALLKEEP_FIELD(fields, _showUnion);
    WALLKEEP_FIELD(fields, _showGridLine);
    WALLKEEP_FIELD(fields, _showEntities);
    WALLKEEP_FIELD(fields, _entityColor);
    WALLKEEP_FIELD(fields, _nodePadding);
}

void QuadTreeMap::DoStart() {
    for (const int unionId : _unions) {
        // Created inside the loop so that no two unions share a tree, though all get the same
        // bounds and depth.
        const std::shared_ptr<IQuadTree> tree = QuadTreeFactory::CreateQuadTree();
        tree->InitQuadTree({_min.X, _min.Y, _max.X, _max.Y}, _depth);
        FightCoreHelper::GetFightController().SetQuadTree(unionId, tree, _WorldStep);
    }
}

void QuadTreeMap::DoDrawGizmos() {
    const ISingleFightController* fight = FightCoreHelper::Instance().FightController;
    const IQuadTree* tree = fight ? fight->GetQuadTree(_showUnion) : nullptr;
    // Without a fight, or without a tree for `_showUnion`, there is nothing to draw.
    if (!tree) {
        return;
    }
    if (_showGridLine) {
        for (const QuadNode* node : tree->GetEnumerable()) {
            DrawOutline(*node);
        }
    }
    if (_showEntities) {
        for (const QuadNode* node : tree->GetEnumerable()) {
            DrawEntities(*node);
        }
    }
}

void QuadTreeMap::DrawOutline(const QuadNode& node) const {
    constexpr Color WarmYellow{1.0f, 0.92156863f, 0.015686275f};
    constexpr std::array DepthColors{Color::Red, Color::Blue, Color::Green, WarmYellow};
    // The colours repeat after four depths: depth 5 gives 5 % 4 = 1, blue.
    const Color color = DepthColors[static_cast<std::size_t>(node.GetDepth()) % DepthColors.size()];
    // With `_depth` 4 and padding 0.05, a node of depth 4 keeps its true bounds and one of depth 1
    // shrinks by 0.15 on each side.
    const float inset = _nodePadding * static_cast<float>(_depth - node.GetDepth());
    const QuadRect& rect = node.GetRect();
    // The rect's Y goes into the third coordinate, so the outline lies flat at height 0.
    const std::array<Vector3, 4> corners{{{rect.MinX + inset, 0.0f, rect.MinY + inset},
                                          {rect.MaxX - inset, 0.0f, rect.MinY + inset},
                                          {rect.MaxX - inset, 0.0f, rect.MaxY - inset},
                                          {rect.MinX + inset, 0.0f, rect.MaxY - inset}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The modulo closes the loop: the last corner, 3, joins corner 0.
        Engine::Gizmos::Instance().DrawLine(corners[i], corners[(i + 1) % corners.size()], color);
    }
}

void QuadTreeMap::DrawEntities(const QuadNode& node) const {
    for (const QuadEntity* entity : node.GetEntities()) {
        const QuadRect& rect = entity->GetQuadRect();
        // Only the size comes from the quad rect; the place is the node's own position.
        GridGizmos::DrawCell(entity->GetQuadObject().GetNode().GetPosition(),
                             {rect.GetWidth(), rect.GetHeight()}, _entityColor);
    }
}

} // namespace Wallkeep::AppCore
