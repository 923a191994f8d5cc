#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/block_memory.h"
#include "base/function_ref.h"
#include "common/containers/logic_set.h"
#include "fight_core/quad_tree/quad_entity.h"
#include "fight_core/quad_tree/quad_object.h"

namespace Wallkeep::AppCore {

/// Is offered the candidates of a search, each with its object, and returns false to stop it. A
/// leaf keeps each entity's object beside it, so that a visitor that reads only the object does not
/// fetch the entity.
using QuadVisitor = FunctionRef<bool(QuadEntity&, IQuadObject&)>;

struct QuadNodeEqualityComparer {
    static bool Equals(const QuadNode* x, const QuadNode* y);
    static std::int32_t GetHashCode(const QuadNode* node);
};

using QuadNodeSet = LogicSet<QuadNode*, QuadNodeEqualityComparer>;

/// One region of a `QuadTree`, which owns it. Only leaves hold entities.
class QuadNode {
public:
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
    std::vector<QuadEntity*> GetEntities() const;

    /// A leaf takes the entity wherever it is. An inner node passes it to the children that it
    /// overlaps.
    void InsertEntity(QuadEntity& entity);
    /// Takes the entity out of this leaf.
    void RemoveEntity(QuadEntity& entity);

    /// Offers the entities with any of `kinds` that overlap `rect`; see `IQuadTree::Search`.
    bool Search(const QuadRect& rect, QuadVisitor visit, QuadKinds kinds = AnyQuadKind) const;
    void QueryLeftNode(const QuadRect& rect, QuadNodeSet& nodes);

    /// This node or its nearest ancestor that contains `rect`; else null.
    const QuadNode* GetContainNodeInParent(const QuadRect& rect) const;

private:
    friend class QuadTree;

    /// An entity, and what a walk of the leaf needs of it. Searches are the fight's hottest loop,
    /// and this spares them a visit to each entity that they pass over.
    struct Filing {
        const QuadRect* Rect = nullptr;
        QuadEntity* Entity = nullptr;
        std::int64_t ObjectId = 0;
        IQuadObject* Object = nullptr;
        QuadKinds Kinds = AnyQuadKind;
    };

    /// What the tree's grid of leaves holds of a leaf, which keeps it current: a small search reads
    /// the filings there, and does not fetch the node.
    struct GridLeaf {
        std::span<const Filing> Filings;
        QuadNode* Leaf = nullptr;
        /// Counts the changes to the filings.
        std::uint32_t Version = 0;
        /// The leaf's place in the order of a search.
        int Order = 0;
        /// Every kind that a filing has or had since the leaf was last empty: a search for
        /// others does not read the filings. Clearing a kind would mean a walk of them at each
        /// removal.
        QuadKinds Kinds = 0;
    };

    bool SearchOverlapped(const QuadRect& rect, QuadKinds kinds, const QuadVisitor& visit) const;
    bool SearchLeaf(const QuadRect& rect, QuadKinds kinds, const QuadVisitor& visit) const {
        return SearchFilings(*_gridLeaf, rect, kinds, visit);
    }
    /// Searches a leaf from its record in the grid alone.
    static bool SearchFilings(const GridLeaf& leaf, const QuadRect& rect, QuadKinds kinds,
                              const QuadVisitor& visit);
    /// Tells the grid of a change to the filings.
    void PublishFilings();
    /// Leaves the entity's parents to the caller.
    void Drop(const QuadEntity& entity);
    /// Marks this leaf, and each node above it that was not yet marked, as holding filings.
    void MarkHolding();
    /// Clears the mark of this emptied leaf, and of each node above it whose children all lost
    /// theirs.
    void UnmarkEmptied();

    // What a search reads comes first.
    QuadRect _rect;
    /// Whether a leaf below holds a filing, so that a search passes over an empty region without
    /// fetching its nodes: the trees of other unions are often empty. A node is marked exactly when
    /// one of its children is, so a filing or removal seldom goes further than its leaf.
    bool _holdsFilings = false;
    std::span<QuadNode> _children;
    std::vector<Filing, BlockAllocator<Filing>> _filings;
    QuadNode* _parent = nullptr;
    /// A leaf's entry in the tree's grid, which the tree sets as it lays out its leaves.
    GridLeaf* _gridLeaf = nullptr;
    int _id = 0;
    int _depth = 0;
    Quadrant _quadrant = Quadrant::UpRight;
};

} // namespace Wallkeep::AppCore
