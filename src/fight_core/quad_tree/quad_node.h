#pragma once

#include <span>

#include "base/function_ref.h"
#include "fight_core/quad_tree/quad_entity.h"

namespace Wallkeep::AppCore {

/// Is offered the candidates of a search, and returns false to stop it.
using QuadVisitor = FunctionRef<bool(QuadEntity&)>;

/// One region of a `QuadTree`, which owns it. Only leaves hold entities.
class QuadNode {
public:
    using EntitySet = LogicSet<QuadEntity*, QuadEntityEqualityComparer>;

    /// Unique in the process; a tree numbers its nodes depth first.
    int GetId() const { return _id; }
    /// The number of levels below the node.
    int GetDepth() const { return _depth; }
    Quadrant GetQuadrant() const { return _quadrant; }
    const QuadRect& GetRect() const { return _rect; }
    bool IsQuadLeaf() const { return _children.empty(); }
    /// The children, in quadrant order.
    std::span<const QuadNode> GetEnumerable() const { return _children; }
    /// In filing order.
    const EntitySet& GetEntities() const { return _entities; }

    /// A leaf takes the entity wherever it is. An inner node passes it to the children that it
    /// overlaps.
    void InsertEntity(QuadEntity& entity);
    /// Takes the entity out of this leaf.
    void RemoveEntity(QuadEntity& entity);

    bool Search(const QuadRect& rect, QuadVisitor visit) const;
    void QueryLeftNode(const QuadRect& rect, QuadNodeSet& nodes);

    /// This node or its nearest ancestor that contains `rect`; else null.
    const QuadNode* GetContainNodeInParent(const QuadRect& rect) const;

private:
    friend class QuadTree;

    bool SearchOverlapped(const QuadRect& rect, const QuadVisitor& visit) const;

    QuadRect _rect;
    std::span<QuadNode> _children;
    EntitySet _entities;
    const QuadNode* _parent = nullptr;
    int _id = 0;
    int _depth = 0;
    Quadrant _quadrant = Quadrant::UpRight;
};

} // namespace Wallkeep::AppCore
