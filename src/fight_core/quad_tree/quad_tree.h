#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/event.h"
#include "fight_core/quad_tree/quad_node.h"

namespace Wallkeep::AppCore {

/// Finds the objects near a point of the ground. It is split to its full depth once and never
/// changes shape; an object is filed in every leaf that it overlaps, and stays there until it is
/// filed again. The logic thread changes it. A search writes nothing, so workers may search at
/// once.
class IQuadTree {
public:
    virtual ~IQuadTree() = default;

    Event<IQuadTree&, QuadEntity&> OnAfterAddEntity;
    Event<IQuadTree&, QuadEntity&> OnBeforeRemoveEntity;

    /// Makes 4^`depth` leaves. Until then nothing is filed and nothing is found.
    virtual void InitQuadTree(const QuadRect& worldRect, int depth) = 0;

    virtual void AddEntity(QuadEntity& entity) = 0;
    virtual void RemoveEntity(QuadEntity& entity) = 0;
    /// Files the entity where it is now, without an event.
    virtual void RefreshEntity(QuadEntity& entity) = 0;

    /// Searches the square around `pos`; exact distances are the visitor's business.
    bool Search(Vector3 pos, float radius, QuadVisitor visit, QuadKinds kinds = AnyQuadKind) const {
        return Search(QuadRect(pos, radius), visit, kinds);
    }
    /// Offers each entity with any of `kinds` that overlaps `rect`, once for every overlapped leaf
    /// that holds it: leaves in quadrant order, entities in filing order. Targets are picked by
    /// that order. False when the visitor stopped the walk. The visitor must not change the leaf
    /// that is offering.
    virtual bool Search(const QuadRect& rect, QuadVisitor visit,
                        QuadKinds kinds = AnyQuadKind) const = 0;

    virtual QuadRect GetWorldRect() const = 0;
    /// Adds the leaves that overlap `rect`, in the order of a search.
    virtual void QueryLeftNode(const QuadRect& rect, QuadNodeSet& nodes) = 0;
    /// Every node, depth first from the root, last quadrant first.
    virtual std::vector<const QuadNode*> GetEnumerable() const = 0;
};

class QuadTree final : public IQuadTree {
public:
    /// A million leaves. More would be a slip in the scene, and could exhaust the memory.
    static constexpr int MaxDepth = 10;

    void InitQuadTree(const QuadRect& worldRect, int depth) override;

    void AddEntity(QuadEntity& entity) override;
    void RemoveEntity(QuadEntity& entity) override;
    void RefreshEntity(QuadEntity& entity) override;

    using IQuadTree::Search;
    bool Search(const QuadRect& rect, QuadVisitor visit,
                QuadKinds kinds = AnyQuadKind) const override;

    QuadRect GetWorldRect() const override;
    void QueryLeftNode(const QuadRect& rect, QuadNodeSet& nodes) override;
    std::vector<const QuadNode*> GetEnumerable() const override;

private:
    using GridLeaf = QuadNode::GridLeaf;
    /// A search that overlaps at most this many leaves goes to them straight.
    static constexpr int FewLeaves = 4;
    using FewLeafList = std::array<const GridLeaf*, FewLeaves>;

    static void Build(QuadNode& node, std::span<QuadNode>& unused);
    void LayOutLeaves(QuadNode& node, int column, int row, int& order);
    bool IsLeafGridEven() const;
    /// Where the leaf in that column and row lies in `_leafGrid`.
    std::size_t GridIndex(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(_leafSide) +
               static_cast<std::size_t>(column);
    }
    /// Puts the leaves that `rect` overlaps in `leaves`, in the order of a search, and gives their
    /// number; or gives -1, and puts nothing, when they are more than a few.
    int FindFewLeaves(const QuadRect& rect, FewLeafList& leaves) const;

    void File(QuadEntity& entity);
    void Unfile(QuadEntity& entity);
    bool Owns(const QuadNode* node) const;

    /// The root comes first, and siblings lie side by side.
    std::vector<QuadNode, BlockAllocator<QuadNode>> _nodes;
    /// The leaves row by row. A leaf's x span depends only on which halves lead to it, so the
    /// leaves form a grid, and a small search finds its leaves without a descent.
    std::vector<GridLeaf> _leafGrid;
    /// The borders of the columns and of the rows, `_leafSide + 1` of each, in rising order.
    std::vector<float> _columnEdges;
    std::vector<float> _rowEdges;
    float _columnsPerUnit = 0.0f;
    float _rowsPerUnit = 0.0f;
    /// Leaves along a side; 0 where the borders do not rise (a world of NaN, say), and every
    /// search descends.
    int _leafSide = 0;
};

namespace QuadTreeFactory {

std::shared_ptr<IQuadTree> CreateQuadTree();

} // namespace QuadTreeFactory

} // namespace Wallkeep::AppCore
