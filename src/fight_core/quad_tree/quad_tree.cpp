#include "fight_core/quad_tree/quad_tree.h"

#include <algorithm>
#include <functional>
#include <span>
#include <utility>

#include "base/format.h"
#include "base/numerics.h"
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

/// The spans [edges[i], edges[i + 1]] that overlap the open range (min, max), as the indexes
/// [first, end). The edges rise almost evenly, `spansPerUnit` apart, so a quotient guesses each
/// index to within a step, and the walks settle what rounding left.
std::pair<int, int> FindOverlappedSpans(std::span<const float> edges, float spansPerUnit, float min,
                                        float max) {
    const int count = static_cast<int>(edges.size()) - 1;
    const auto guess = [&](float x) {
        return Clamp(TruncateToInt((x - edges.front()) * spansPerUnit), 0, count);
    };
    int first = guess(min);
    while (first > 0 && min < edges[first]) {
        --first;
    }
    while (first < count && !(min < edges[first + 1])) {
        ++first;
    }
    // The span that holds `max` is the last one overlapped.
    int end = std::min(guess(max) + 1, count);
    while (end > 0 && !(edges[end - 1] < max)) {
        --end;
    }
    while (end < count && edges[end] < max) {
        ++end;
    }
    return {first, end};
}

bool Rises(std::span<const float> edges) {
    return std::ranges::adjacent_find(edges, [](float a, float b) { return !(a <= b); }) ==
           edges.end();
}

float GetSpansPerUnit(std::span<const float> edges) {
    return static_cast<float>(edges.size() - 1) / (edges.back() - edges.front());
}

} // namespace

void QuadTree::InitQuadTree(const QuadRect& worldRect, int depth) {
    if (depth > MaxDepth) {
        throw ArgumentOutOfRangeException(Format("A quadtree cannot be {0} levels deep.", depth));
    }
    _nodes = decltype(_nodes)(CountNodes(depth));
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

    _leafSide = 1 << std::max(depth, 0);
    const auto side = static_cast<std::size_t>(_leafSide);
    _leafGrid.assign(side * side, {});
    _columnEdges.assign(side + 1, 0.0f);
    _rowEdges.assign(side + 1, 0.0f);
    int order = 0;
    LayOutLeaves(root, 0, 0, order);
    if (!IsLeafGridEven()) {
        _leafSide = 0;
    }
    for (GridLeaf& leaf : _leafGrid) {
        leaf.Leaf->_gridLeaf = &leaf;
        leaf.Filings = leaf.Leaf->_filings;
    }
    _columnsPerUnit = GetSpansPerUnit(_columnEdges);
    _rowsPerUnit = GetSpansPerUnit(_rowEdges);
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

void QuadTree::LayOutLeaves(QuadNode& node, int column, int row, int& order) {
    if (node.IsQuadLeaf()) {
        GridLeaf& leaf = _leafGrid[GridIndex(column, row)];
        leaf.Leaf = &node;
        leaf.Order = order++;
        _columnEdges[column] = node._rect.MinX;
        _columnEdges[column + 1] = node._rect.MaxX;
        _rowEdges[row] = node._rect.MinY;
        _rowEdges[row + 1] = node._rect.MaxY;
        return;
    }
    for (QuadNode& child : node._children) {
        const Quadrant quadrant = child._quadrant;
        const int right = quadrant == Quadrant::UpRight || quadrant == Quadrant::BottomRight;
        const int bottom = quadrant == Quadrant::BottomLeft || quadrant == Quadrant::BottomRight;
        LayOutLeaves(child, column * 2 + right, row * 2 + bottom, order);
    }
}

bool QuadTree::IsLeafGridEven() const {
    for (int row = 0; row < _leafSide; ++row) {
        for (int column = 0; column < _leafSide; ++column) {
            const QuadRect& rect = _leafGrid[GridIndex(column, row)].Leaf->GetRect();
            if (rect != QuadRect(_columnEdges[column], _rowEdges[row], _columnEdges[column + 1],
                                 _rowEdges[row + 1])) {
                return false;
            }
        }
    }
    // Rising borders nest each leaf in its ancestors, so a leaf that overlaps a rectangle lies
    // under nodes that all overlap it too, and the grid finds just what a descent would.
    return Rises(_columnEdges) && Rises(_rowEdges);
}

int QuadTree::FindFewLeaves(const QuadRect& rect, FewLeafList& leaves) const {
    if (_leafSide == 0) {
        return -1;
    }
    const auto [firstColumn, endColumn] =
        FindOverlappedSpans(_columnEdges, _columnsPerUnit, rect.MinX, rect.MaxX);
    const auto [firstRow, endRow] =
        FindOverlappedSpans(_rowEdges, _rowsPerUnit, rect.MinY, rect.MaxY);
    if (std::max(endColumn - firstColumn, 0) * std::max(endRow - firstRow, 0) > FewLeaves) {
        return -1;
    }
    // Each leaf goes in by its order, which no two leaves share.
    int count = 0;
    for (int row = firstRow; row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            const GridLeaf* leaf = &_leafGrid[GridIndex(column, row)];
            int i = count++;
            for (; i > 0 && leaves[i - 1]->Order > leaf->Order; --i) {
                leaves[i] = leaves[i - 1];
            }
            leaves[i] = leaf;
        }
    }
    return count;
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

bool QuadTree::Search(const QuadRect& rect, QuadVisitor visit, QuadKinds kinds) const {
    // A target search asks the tree of every union that it may hit, and most of them are empty.
    if (_nodes.empty() || !_nodes.front()._holdsFilings) {
        return true;
    }
    FewLeafList leaves;
    const int count = FindFewLeaves(rect, leaves);
    if (count < 0) {
        return _nodes.front().Search(rect, visit, kinds);
    }
    return std::all_of(leaves.begin(), leaves.begin() + count, [&](const GridLeaf* leaf) {
        return QuadNode::SearchFilings(*leaf, rect, kinds, visit);
    });
}

QuadRect QuadTree::GetWorldRect() const {
    if (_nodes.empty()) {
        ThrowMissing("The quadtree's root");
    }
    return _nodes.front().GetRect();
}

void QuadTree::QueryLeftNode(const QuadRect& rect, QuadNodeSet& nodes) {
    FewLeafList leaves;
    const int count = FindFewLeaves(rect, leaves);
    if (count < 0) {
        if (!_nodes.empty()) {
            _nodes.front().QueryLeftNode(rect, nodes);
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        nodes.Add(leaves[i]->Leaf);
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
