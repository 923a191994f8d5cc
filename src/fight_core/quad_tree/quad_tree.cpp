#include "fight_core/quad_tree/quad_tree.h"

#include <algorithm>
#include <functional>

#include "base/format.h"
#include "base/process_state.h"

namespace Wallkeep::AppCore {

namespace {

/// Leaves get room for this many entities at the start: a passing crowd then seldom makes one grow,
/// and their lists lie close together. A tree of very many leaves gets no more than the budget.
constexpr std::size_t LeafCapacity = 16;
constexpr std::size_t CapacityBudget = std::size_t{1} << 20;

struct NodeIds {
    int SeedId = 0;
};

std::size_t CountNodes(int depth) {
    return depth > 0 ? 1 + QuadrantCount * CountNodes(depth - 1) : 1;
}

} // namespace

void QuadTree::InitQuadTree(const QuadRect& worldRect, int depth) {
    if (depth > MaxDepth) {
        throw ArgumentOutOfRangeException(Format("A quadtree cannot be {0} levels deep.", depth));
    }
    _nodes = std::vector<QuadNode>(CountNodes(depth));
    QuadNode& root = _nodes.front();
    root._rect = worldRect;
    root._depth = depth;
    std::span<QuadNode> unused = std::span(_nodes).subspan(1);
    Build(root, unused);

    const std::size_t capacity = std::min(LeafCapacity, CapacityBudget / _nodes.size());
    for (QuadNode& node : _nodes) {
        if (node.IsQuadLeaf()) {
            node._filings.reserve(capacity);
        }
    }
}

void QuadTree::Build(QuadNode& node, std::span<QuadNode>& unused) {
    node._id = ProcessWide<NodeIds>::Get().SeedId++;
    if (node._depth <= 0) {
        return;
    }
    node._children = unused.first(QuadrantCount);
    unused = unused.subspan(QuadrantCount);
    for (int i = 0; i < QuadrantCount; ++i) {
        QuadNode& child = node._children[i];
        child._parent = &node;
        child._quadrant = static_cast<Quadrant>(i);
        child._rect = node._rect.Split(child._quadrant);
        child._depth = node._depth - 1;
        Build(child, unused);
    }
}

void QuadTree::AddEntity(QuadEntity& entity) {
    File(entity);
    OnAfterAddEntity(*this, entity);
}

void QuadTree::RemoveEntity(QuadEntity& entity) {
    OnBeforeRemoveEntity(*this, entity);
    Unfile(entity);
}

void QuadTree::RefreshEntity(QuadEntity& entity) {
    Unfile(entity);
    File(entity);
}

bool QuadTree::Search(const QuadRect& rect, QuadVisitor visit) const {
    return _nodes.empty() || _nodes.front().Search(rect, visit);
}

QuadRect QuadTree::GetWorldRect() const {
    if (_nodes.empty()) {
        ThrowMissing("The quadtree's root");
    }
    return _nodes.front().GetRect();
}

void QuadTree::QueryLeftNode(const QuadRect& rect, QuadNodeSet& nodes) {
    if (!_nodes.empty()) {
        _nodes.front().QueryLeftNode(rect, nodes);
    }
}

std::vector<const QuadNode*> QuadTree::GetEnumerable() const {
    std::vector<const QuadNode*> nodes;
    std::vector<const QuadNode*> pending;
    if (!_nodes.empty()) {
        pending.push_back(&_nodes.front());
    }
    while (!pending.empty()) {
        nodes.push_back(pending.back());
        pending.pop_back();
        for (const QuadNode& child : nodes.back()->GetEnumerable()) {
            pending.push_back(&child);
        }
    }
    return nodes;
}

void QuadTree::File(QuadEntity& entity) {
    if (!_nodes.empty()) {
        _nodes.front().InsertEntity(entity);
    }
}

void QuadTree::Unfile(QuadEntity& entity) {
    auto& parents = entity._parents;
    const auto kept = std::remove_if(parents.begin(), parents.end(), [&](QuadNode* leaf) {
        if (!Owns(leaf)) {
            return false;
        }
        leaf->Drop(entity);
        return true;
    });
    parents.erase(kept, parents.end());
}

bool QuadTree::Owns(const QuadNode* node) const {
    // By address, because the leaf of another tree may be gone.
    const std::less<const QuadNode*> isBefore;
    return !isBefore(node, _nodes.data()) && isBefore(node, _nodes.data() + _nodes.size());
}

std::shared_ptr<IQuadTree> QuadTreeFactory::CreateQuadTree() {
    return std::make_shared<QuadTree>();
}

} // namespace Wallkeep::AppCore
