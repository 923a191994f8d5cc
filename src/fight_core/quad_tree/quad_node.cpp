#include "fight_core/quad_tree/quad_node.h"

#include <algorithm>
#include <bit>

#include "base/exception.h"

namespace Wallkeep::AppCore {

bool QuadNodeEqualityComparer::Equals(const QuadNode* x, const QuadNode* y) {
    return x->GetId() == y->GetId();
}

std::int32_t QuadNodeEqualityComparer::GetHashCode(const QuadNode* node) {
    return node->GetId();
}

std::vector<QuadEntity*> QuadNode::GetEntities() const {
    std::vector<QuadEntity*> entities(_filings.size());
    std::ranges::transform(_filings, entities.begin(), &Filing::Entity);
    return entities;
}

void QuadNode::InsertEntity(QuadEntity& entity) {
    const std::int64_t id = entity.GetObjectId();
    if (IsQuadLeaf() && std::ranges::find(_filings, id, &Filing::ObjectId) == _filings.end()) {
        _filings.push_back({&entity.GetQuadRect(), &entity, id});
        ++_version;
        entity._parents.push_back(this);
    }
    for (QuadNode& child : _children) {
        if (entity.GetQuadRect().IsIntersect(child._rect)) {
            child.InsertEntity(entity);
        }
    }
}

void QuadNode::RemoveEntity(QuadEntity& entity) {
    Drop(entity);
    std::erase(entity._parents, this);
}

void QuadNode::Drop(const QuadEntity& entity) {
    const auto filing = std::ranges::find(_filings, entity.GetObjectId(), &Filing::ObjectId);
    if (filing != _filings.end()) {
        _filings.erase(filing);
        ++_version;
    }
}

bool QuadNode::Search(const QuadRect& rect, QuadVisitor visit) const {
    return !_rect.IsIntersect(rect) || SearchOverlapped(rect, visit);
}

bool QuadNode::SearchOverlapped(const QuadRect& rect, const QuadVisitor& visit) const {
    if (IsQuadLeaf()) {
        return SearchLeaf(rect, visit);
    }
    // Which children overlap is hard to predict, so a mask stands in for four branches.
    unsigned overlapped = 0;
    for (int i = 0; i < QuadrantCount; ++i) {
        overlapped |= unsigned{_children[i]._rect.IsIntersect(rect)} << i;
    }
    for (; overlapped != 0; overlapped &= overlapped - 1) {
        if (!_children[std::countr_zero(overlapped)].SearchOverlapped(rect, visit)) {
            return false;
        }
    }
    return true;
}

bool QuadNode::SearchLeaf(const QuadRect& rect, const QuadVisitor& visit) const {
    const std::uint32_t version = _version;
    for (const Filing& filing : _filings) {
        if (!filing.Rect->IsIntersect(rect)) {
            continue;
        }
        if (!visit(*filing.Entity)) {
            return false;
        }
        if (_version != version) {
            throw InvalidOperationException("A visitor changed the leaf that was being searched.");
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
