/*
 * Files entities in the leaves of a quadtree and walks the nodes for a search. An insertion
 * descends to the overlapped leaves, and each leaf adds itself to the entity's parents; a removal
 * starts at the leaf. A change to a leaf's filings must be published to its grid record, from
 * which searches read them. A leaf's first and last filing also update the marks that let a
 * descent skip empty regions.
 */
#include "fight_core/quad_tree/quad_node.h"

#include <algorithm>
#include <array>

#include "base/exception.h"

namespace Wallkeep::AppCore {

namespace {

constexpr unsigned Bit(Quadrant quadrant) {
    return 1U << static_cast<int>(quadrant);
}

/// A bit for each quarter of `region` that `rect` overlaps. It must overlap `region` itself, which
/// leaves only the centre to compare with.
unsigned GetOverlappedQuadrants(const QuadRect& region, const QuadRect& rect) {
    constexpr unsigned Left = Bit(Quadrant::UpLeft) | Bit(Quadrant::BottomLeft);
    constexpr unsigned Right = Bit(Quadrant::UpRight) | Bit(Quadrant::BottomRight);
    constexpr unsigned Up = Bit(Quadrant::UpLeft) | Bit(Quadrant::UpRight);
    constexpr unsigned Bottom = Bit(Quadrant::BottomLeft) | Bit(Quadrant::BottomRight);
    const Vector2 center = region.GetCenter();
    // Products in place of branches, which would be hard to predict.
    const unsigned columns = (rect.MinX < center.X) * Left | (center.X < rect.MaxX) * Right;
    const unsigned rows = (rect.MinY < center.Y) * Up | (center.Y < rect.MaxY) * Bottom;
    // For a region from 0, 0 to 8, 8 and a rectangle from 1, 1 to 3, 6, the columns give Left (6)
    // and the rows Up and Bottom (15), so 6 remains: UpLeft and BottomLeft.
    return columns & rows;
}

} // namespace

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
    // An id that is already filed is passed over, so neither the filings nor the entity's parents
    // list it twice.
    if (IsQuadLeaf() && std::ranges::find(_filings, id, &Filing::ObjectId) == _filings.end()) {
        _filings.push_back(
            {&entity.GetQuadRect(), &entity, id, &entity.GetQuadObject(), entity.GetKinds()});
        _gridLeaf->Kinds |= entity.GetKinds();
        PublishFilings();
        MarkHolding();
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
    auto& parents = entity._parents;
    parents.erase(std::remove(parents.begin(), parents.end(), this), parents.end());
}

// Does not touch the parents because `QuadTree::Unfile` calls it from inside a `std::remove_if`
// over that very list. An entity that is not filed here changes nothing.
void QuadNode::Drop(const QuadEntity& entity) {
    const auto filing = std::ranges::find(_filings, entity.GetObjectId(), &Filing::ObjectId);
    if (filing != _filings.end()) {
        _filings.erase(filing);
        PublishFilings();
        if (_filings.empty()) {
            _gridLeaf->Kinds = 0;
            UnmarkEmptied();
        }
    }
}

void QuadNode::PublishFilings() {
    // Taken anew after each change, because a growing vector may move its storage and an erasure
    // shortens it.
    _gridLeaf->Filings = _filings;
    ++_gridLeaf->Version;
}

void QuadNode::MarkHolding() {
    // The climb can stop at the first marked node, since those above it are marked already.
    for (QuadNode* node = this; node && !node->_holdsFilings; node = node->_parent) {
        node->_holdsFilings = true;
    }
}

void QuadNode::UnmarkEmptied() {
    // Cleared before the climb, whose first test reads this mark among the parent's children.
    _holdsFilings = false;
    for (QuadNode* node = _parent;
         node && std::ranges::none_of(node->_children, &QuadNode::_holdsFilings);
         node = node->_parent) {
        node->_holdsFilings = false;
    }
}

bool QuadNode::Search(const QuadRect& rect, QuadVisitor visit, QuadKinds kinds) const {
    // True means that the visitor did not stop the walk, so a rectangle outside the node also
    // gives true.
    return !_rect.IsIntersect(rect) || SearchOverlapped(rect, kinds, visit);
}

bool QuadNode::SearchOverlapped(const QuadRect& rect, QuadKinds kinds,
                                const QuadVisitor& visit) const {
    // While few nodes overlap, all of them go down a level at a time, which keeps their order.
    // Their memory is then fetched side by side, and no branch depends on which quarters overlap.
    constexpr std::size_t FewNodes = 4;
    // Up to four nodes with four children each fill 16 slots. One buffer is read while the other
    // takes the next level.
    std::array<const QuadNode*, FewNodes * QuadrantCount> buffers[2];
    buffers[0][0] = this;
    std::span<const QuadNode*> level(buffers[0].data(), 1);
    int depth = _depth;
    for (int next = 1; depth > 0 && level.size() <= FewNodes; --depth, next ^= 1) {
        std::size_t count = 0;
        for (const QuadNode* node : level) {
            // An unmarked node gives 0 here and so adds no children.
            const unsigned quadrants =
                node->_holdsFilings * GetOverlappedQuadrants(node->_rect, rect);
#pragma GCC unroll 4
            for (int i = 0; i < QuadrantCount; ++i) {
                // Written in any case, but kept only if the count then advances. With quadrants 6,
                // child 1 overwrites child 0 in slot 0, child 2 takes slot 1, and child 3 lands in
                // slot 2, beyond the final count of 2.
                buffers[next][count] = &node->_children[i];
                count += (quadrants >> i) & 1;
            }
        }
        level = {buffers[next].data(), count};
    }

    for (const QuadNode* node : level) {
        __builtin_prefetch(node->_filings.data());
        __builtin_prefetch(node->_filings.data() + node->_filings.size() / 2);
    }
    // Stops at the first false, which passes a visitor's refusal up. If the level grew beyond four
    // nodes before the leaves, each node starts again with buffers of its own.
    return std::ranges::all_of(level, [&](const QuadNode* node) {
        return depth > 0 ? node->SearchOverlapped(rect, kinds, visit)
                         : node->SearchLeaf(rect, kinds, visit);
    });
}

bool QuadNode::SearchFilings(const GridLeaf& leaf, const QuadRect& rect, QuadKinds kinds,
                             const QuadVisitor& visit) {
    if ((leaf.Kinds & kinds) == 0) {
        return true;
    }
    const std::uint32_t version = leaf.Version;
    for (const Filing& filing : leaf.Filings) {
        // The kinds first: they lie in the filing, and the rectangle in the object.
        if ((filing.Kinds & kinds) == 0 || !filing.Rect->IsIntersect(rect)) {
            continue;
        }
        if (!visit(*filing.Entity, *filing.Object)) {
            return false;
        }
        // Compared before the next filing is read, since a change may have moved the storage under
        // the span.
        if (leaf.Version != version) {
            throw InvalidOperationException("A visitor changed the leaf that was being searched.");
        }
    }
    return true;
}

void QuadNode::QueryLeftNode(const QuadRect& rect, QuadNodeSet& nodes) {
    if (!_rect.IsIntersect(rect)) {
        return;
    }
    // Empty leaves are added too, unlike in a search, so the plot cache can gather its leaves
    // before anything is filed.
    if (IsQuadLeaf()) {
        nodes.Add(this);
    }
    for (QuadNode& child : _children) {
        child.QueryLeftNode(rect, nodes);
    }
}

const QuadNode* QuadNode::GetContainNodeInParent(const QuadRect& rect) const {
    const QuadNode* node = this;
    // From a node spanning 0 to 4 on both axes, a rectangle reaching from 3 to 5 leads up to a
    // parent spanning 0 to 8.
    while (node && !node->_rect.IsContain(rect)) {
        node = node->_parent;
    }
    return node;
}

} // namespace Wallkeep::AppCore
