#include "fight_core/quad_tree/quad_node.h"

namespace Wallkeep::AppCore {

void QuadNode::InsertEntity(QuadEntity& entity) {
    if (IsQuadLeaf() && _entities.Add(&entity)) {
        entity._parents.Add(this);
    }
    for (QuadNode& child : _children) {
        if (entity.GetQuadRect().IsIntersect(child._rect)) {
            child.InsertEntity(entity);
        }
    }
}

void QuadNode::RemoveEntity(QuadEntity& entity) {
    _entities.Remove(&entity);
    entity._parents.Remove(this);
}

bool QuadNode::Search(const QuadRect& rect, QuadVisitor visit) const {
    return !_rect.IsIntersect(rect) || SearchOverlapped(rect, visit);
}

bool QuadNode::SearchOverlapped(const QuadRect& rect, const QuadVisitor& visit) const {
    if (IsQuadLeaf()) {
        for (QuadEntity* entity : _entities) {
            if (entity->GetQuadRect().IsIntersect(rect) && !visit(*entity)) {
                return false;
            }
        }
    }
    for (const QuadNode& child : _children) {
        if (child._rect.IsIntersect(rect) && !child.SearchOverlapped(rect, visit)) {
            return false;
        }
    }
    return true;
}

void QuadNode::QueryLeftNode(const QuadRect& rect, QuadNodeSet& nodes) {
    if (!_rect.IsIntersect(rect)) {
        return;
    }
    if (IsQuadLeaf()) {
        nodes.Add(this);
    }
    for (QuadNode& child : _children) {
        child.QueryLeftNode(rect, nodes);
    }
}

const QuadNode* QuadNode::GetContainNodeInParent(const QuadRect& rect) const {
    const QuadNode* node = this;
    while (node && !node->_rect.IsContain(rect)) {
        node = node->_parent;
    }
    return node;
}

} // namespace Wallkeep::AppCore
