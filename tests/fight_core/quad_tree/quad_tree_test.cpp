/*
 * Checks a quad tree that files entities in the leaves they overlap, and a cache in front of it
 * that works with grid cells. An entity's rectangle is a square around its position, with world z
 * as the rectangle's Y. Searches offer entities leaf by leaf, so both the order and the repeats
 * are part of the expected results. Two random tests compare the tree with a plain model that
 * keeps the same lists by simple scans.
 */
#include <deque>
#include <random>
#include <thread>

#include "fight_core/quad_tree/plot_info_in_quad_tree.h"
#include "tests/support/common/common_test.h"
#include "tests/support/fight/spatial_body.h"

namespace Wallkeep::AppCore {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<std::int64_t>;

// Entities refer to bodies held here, and a body's id is its index in Bodies. Tests build the
// world first, then either add entities straight to the tree or pass them to the cache.
class QuadTreeTest : public CommonTest {
protected:
    /// A world from (0, 0) to (16, 16).
    void Build(int depth, Vector2 step = {2, 2}) {
        Tree->InitQuadTree({0, 0, 16, 16}, depth);
        Cache.Init(Tree, {0, 0}, {16, 16}, step);
    }

    QuadEntity& Make(Vector3 position, float radius, QuadKinds kinds = AnyQuadKind) {
        // The size is read before the new body is added, so the first id is 0. Bodies are not
        // erased afterwards, which keeps id and index equal.
        return *QuadEntity::Create(
            Bodies.emplace_back(std::ssize(Bodies), position, radius, kinds));
    }

    QuadEntity& Add(Vector3 position, float radius, QuadKinds kinds = AnyQuadKind) {
        QuadEntity& entity = Make(position, radius, kinds);
        Tree->AddEntity(entity);
        return entity;
    }

    // Returns ids in the order offered, with an entity listed again for each further leaf that
    // holds it. The callback goes on each time, so the search must report true.
    Ids Find(Vector3 position, float radius, QuadKinds kinds = AnyQuadKind) const {
        Ids ids;
        const auto offer = [&](const QuadEntity& entity, IQuadObject&) {
            ids.push_back(entity.GetObjectId());
            return true;
        };
        EXPECT_TRUE(Cache.Search(position, radius, offer, kinds));
        return ids;
    }

    std::shared_ptr<IQuadTree> Tree = QuadTreeFactory::CreateQuadTree();
    PlotInfoInQuadTree Cache;
    // A deque keeps references to its elements valid when it grows at the end; a vector could move
    // the bodies away from their entities.
    std::deque<SpatialBody> Bodies;
};

TEST_F(QuadTreeTest, WalksQuadrantsInOrderAndOffersAnEntityOncePerLeaf) {
    Build(1);
    for (const Vector3 position : {Vector3(12, 0, 12), {4, 0, 12}, {4, 0, 4}, {12, 0, 4}}) {
        Add(position, 1);
    }
    // Add has already filed entity 4, so this second call must not file it twice.
    Tree->AddEntity(Add({8, 0, 8}, 1));
    // Leaves come in the order high x and low z, low and low, low x and high z, high and high.
    // Entity 4 overlaps the middle and appears in all four.
    EXPECT_THAT(Find({8, 0, 8}, 8), ElementsAre(3, 4, 2, 4, 1, 4, 0, 4));

    int offers = 0;
    // A callback that returns false ends the search at once and makes it return false: the third
    // offer is the last.
    EXPECT_FALSE(
        Tree->Search({8, 0, 8}, 8, [&](QuadEntity&, IQuadObject&) { return ++offers < 3; }));
    EXPECT_EQ(offers, 3);

    // Each entity comes with its object.
    Ids owners;
    EXPECT_TRUE(Tree->Search({8, 0, 8}, 8, [&](QuadEntity& entity, IQuadObject& object) {
        owners.push_back(&object == &entity.GetQuadObject() ? object.GetId() : -1);
        return true;
    }));
    EXPECT_THAT(owners, ElementsAre(3, 4, 2, 4, 1, 4, 0, 4));

    // Removing an entity would change the lists that are being walked, so the tree throws.
    const auto removeAndGoOn = [&](QuadEntity& entity, IQuadObject&) {
        Tree->RemoveEntity(entity);
        return true;
    };
    EXPECT_THROW(Tree->Search({8, 0, 8}, 8, removeAndGoOn), InvalidOperationException);
}

TEST_F(QuadTreeTest, ASearchForSomeKindsPassesOverTheOthersAndKeepsTheOrder) {
    Build(2);
    // Kinds are bits, and one shared bit is enough: a search for 2 | 4 finds an entity of 1 | 2. A
    // mask of 0 shares none and finds nothing.
    Add({2, 0, 2}, 1, 1);
    Add({3, 0, 2}, 1, 2);
    Add({2, 0, 3}, 1, 1 | 2);
    // This is the single entity with bit 2 in its leaf, so removing it must also change what the
    // leaf knows about its kinds.
    QuadEntity& lastOfTwo = Add({13, 0, 13}, 1, 2);
    Add({12, 0, 13}, 1, 1);

    EXPECT_THAT(Find({2, 0, 2}, 2, 1), ElementsAre(0, 2));
    EXPECT_THAT(Find({2, 0, 2}, 2, 2 | 4), ElementsAre(1, 2));
    EXPECT_THAT(Find({2, 0, 2}, 2, 4), IsEmpty());
    EXPECT_THAT(Find({2, 0, 2}, 2, 0), IsEmpty());
    // A search of the whole world descends through the nodes, and asks the same of the leaves.
    EXPECT_THAT(Find({8, 0, 8}, 8, 2), ElementsAre(1, 2, 3));

    // What a leaf no longer holds is not found, and what it holds again is.
    Tree->RemoveEntity(lastOfTwo);
    EXPECT_THAT(Find({13, 0, 13}, 1, 2), IsEmpty());
    EXPECT_THAT(Find({13, 0, 13}, 1, 1), ElementsAre(4));
    Tree->AddEntity(lastOfTwo);
    EXPECT_THAT(Find({13, 0, 13}, 1, 2), ElementsAre(3));
}

TEST_F(QuadTreeTest, TouchingIsNotOverlapping) {
    Build(1);
    // The square reaches from x = 6 to 8 and touches the split line at 8 without entering the
    // right leaf.
    EXPECT_EQ(Add({7, 0, 4}, 1).GetParents().size(), 1U);
    EXPECT_TRUE(Add({8, 0, 4}, 0).GetParents().empty()) << "a point on a split line";
    EXPECT_TRUE(Add({17, 0, 4}, 1).GetParents().empty());
    EXPECT_THAT(Find({5, 0, 4}, 1), IsEmpty());
    // At radius 1 the search ends at x = 6, just where the entity begins; at 1.01 it reaches 6.01
    // and overlaps.
    EXPECT_THAT(Find({5, 0, 4}, 1.01f), ElementsAre(0));
}

TEST_F(QuadTreeTest, ALoneRootTakesEverythingAndNoRootNothing) {
    EXPECT_TRUE(Add({1, 0, 1}, 1).GetParents().empty());
    // The callback would stop the search with false, so a result of true shows that nothing was
    // offered.
    EXPECT_TRUE(Tree->Search({}, 99, [](QuadEntity&, IQuadObject&) { return false; }));
    EXPECT_THROW(Build(30), ArgumentOutOfRangeException);

    Build(0);
    // The entity lies outside the world, yet a root without children takes it. A search finds it
    // only when its own rectangle overlaps the root, as 15 to 25 does and 19 to 21 does not.
    Add({20, 0, 4}, 1);
    EXPECT_THAT(Find({20, 0, 4}, 1), IsEmpty());
    EXPECT_THAT(Find({20, 0, 4}, 5), ElementsAre(1));
}

TEST_F(QuadTreeTest, NumbersNodesDepthFirstAcrossTrees) {
    Build(2);
    QuadTree second;
    second.InitQuadTree({0, 0, 2, 2}, 1);
    std::vector<int> ids;
    for (const QuadNode* node : second.GetEnumerable()) {
        ids.push_back(node->GetId());
    }
    // The first tree has 1 + 4 + 16 = 21 nodes with ids 0 to 20, so this root gets 21. Enumeration
    // visits the last child first, against the order of numbering.
    EXPECT_THAT(ids, ElementsAre(21, 25, 24, 23, 22));

    // Index 2 follows the root and its last child, so it is the last child's last child.
    const QuadNode& lastLeaf = *Tree->GetEnumerable()[2];
    EXPECT_EQ(lastLeaf.GetRect().ToDebugString(), "Min:12|12= Max:16|16=W:4,H:4");
    // The parent, node 16, spans 8 to 16 and contains the rectangle. The next one ends at 17,
    // beyond the world, so no ancestor fits.
    EXPECT_EQ(lastLeaf.GetContainNodeInParent({8, 8, 9, 9})->GetId(), 16);
    EXPECT_EQ(lastLeaf.GetContainNodeInParent({8, 8, 9, 17}), nullptr);
}

TEST_F(QuadTreeTest, RemovalTouchesOnlyItsOwnTreeAndARefreshIsSilent) {
    Build(2);
    std::string events;
    Tree->OnAfterAddEntity +=
        [&](IQuadTree&, QuadEntity& e) { events += Format("+{0}", e.GetParents().size()); };
    Tree->OnBeforeRemoveEntity +=
        [&](IQuadTree&, QuadEntity& e) { events += Format("-{0}", e.GetParents().size()); };
    QuadEntity& entity = Add({4, 0, 4}, 1);
    QuadTree other;
    other.InitQuadTree({0, 0, 16, 16}, 0);
    other.AddEntity(entity);

    Bodies[0].MoveTo({14, 0, 14});
    // Moving the body does not tell the tree; until the refresh the entity stays in its old
    // leaves.
    EXPECT_THAT(Find({14, 0, 14}, 1), IsEmpty());
    Tree->RefreshEntity(entity);
    EXPECT_THAT(Find({14, 0, 14}, 1), ElementsAre(0));
    Tree->RemoveEntity(entity);
    EXPECT_THAT(Find({8, 0, 8}, 8), IsEmpty());
    // After adding, the entity is in four leaves around (4, 4). Before removal it has one leaf
    // here and the other tree's root, hence 2. The refresh leaves no entry.
    EXPECT_EQ(events, "+4-2");
    EXPECT_THAT(entity.GetParents(), ElementsAre(other.GetEnumerable()[0]));

    entity.Destroy();
    EXPECT_TRUE(entity.GetParents().empty());
}

TEST_F(QuadTreeTest, TheCacheFilesSmallEntitiesByTheSquareOfTheirCell) {
    Build(2, {2, 8});
    // Width 2.998 stays under the limit of 3 and is filed by cell; width 3 is filed by the
    // entity's own rectangle.
    QuadEntity& small = Make({4, 0, 1}, 1.499f);
    QuadEntity& large = Make({4, 0, 1}, 1.5f);
    Cache.InsertEntity({2, 0}, small);
    Cache.InsertEntity({2, 0}, large);

    // The cell's square reaches from (4, 3) to (6, 5).
    EXPECT_THAT(Find({3, 0, 1}, 0.5f), ElementsAre(1));
    EXPECT_THAT(Find({5, 0, 1}, 0.5f), ElementsAre(0, 1));
    EXPECT_EQ(small.GetParents().size(), 2U);
    // A step of 8 gives the world two rows, 0 and 1, so row 2 is out of range.
    EXPECT_THROW(Cache.InsertEntity({0, 2}, small), ArgumentOutOfRangeException);
}

/// Keeps each leaf's list by the rules alone, without a tree or a cache.
class BruteForce {
public:
    BruteForce(const QuadRect& world, int depth) { AddLeaves(world, depth); }

    // Indexes come out in ascending order, which is the tree's search order because AddLeaves
    // creates the leaves that way.
    std::vector<std::size_t> Overlapping(const QuadRect& rect) const {
        std::vector<std::size_t> leaves;
        for (std::size_t i = 0; i < _leaves.size(); ++i) {
            if (_leaves[i].Rect.IsIntersect(rect)) {
                leaves.push_back(i);
            }
        }
        return leaves;
    }

    // The body leaves every list before it is added again, so refiling moves it to the end of its
    // lists. An empty list of leaves only removes it.
    void File(const SpatialBody& body, const std::vector<std::size_t>& leaves) {
        for (Leaf& leaf : _leaves) {
            std::erase(leaf.Bodies, &body);
        }
        for (const std::size_t leaf : leaves) {
            _leaves[leaf].Bodies.push_back(&body);
        }
    }

    Ids Find(const QuadRect& rect) const {
        Ids ids;
        for (const std::size_t leaf : Overlapping(rect)) {
            for (const SpatialBody* body : _leaves[leaf].Bodies) {
                // The body's present rectangle decides here, while the leaf lists may stem from an
                // earlier position or from its cell.
                if (body->GetQuadRect().IsIntersect(rect)) {
                    ids.push_back(body->GetId());
                }
            }
        }
        return ids;
    }

private:
    struct Leaf {
        QuadRect Rect;
        std::vector<const SpatialBody*> Bodies;
    };

    void AddLeaves(const QuadRect& rect, int depth) {
        if (depth == 0) {
            _leaves.push_back({rect, {}});
            return;
        }
        const auto [x, y] = rect.GetCenter();
        // The order of these four calls must match the tree's quadrants, or equal results would
        // come in a different order.
        AddLeaves({x, rect.MinY, rect.MaxX, y}, depth - 1);
        AddLeaves({rect.MinX, rect.MinY, x, y}, depth - 1);
        AddLeaves({rect.MinX, y, x, rect.MaxY}, depth - 1);
        AddLeaves({x, y, rect.MaxX, rect.MaxY}, depth - 1);
    }

    std::vector<Leaf> _leaves;
};

TEST_F(QuadTreeTest, FindsWhatABruteForceScanFindsInTheSameOrder) {
    // Cells straddle leaves, and quarter units make many exact touches.
    const Vector2 step(1.5f, 1.5f);
    Build(3, step);
    BruteForce model({0, 0, 16, 16}, 3);
    SpaceGrid<int> grid;
    grid.GenGrid({0, 0}, {16, 16}, step);

    // A fixed seed repeats the same rounds in each run, so a reported round can be replayed.
    std::mt19937 random(5);
    const auto quarters = [&](int count) { return static_cast<float>(random() % count) / 4.0f; };
    // Values run from -1 to 16.75, so some positions lie outside the world. The braces fix the
    // order of the two draws, x before z.
    const auto anywhere = [&] { return Vector3{quarters(72) - 1, 0, quarters(72) - 1}; };
    const auto cellOf = [&](const SpatialBody& body) {
        return grid.GetCellIndex(body.GetPosition());
    };
    const auto isLarge = [](const SpatialBody& body) { return body.GetQuadRect().GetWidth() >= 3; };
    // Small bodies are filed by a square of half side 0.75 around the centre of their cell, large
    // ones by their own rectangle.
    const auto leavesOf = [&](const SpatialBody& body) {
        return model.Overlapping(isLarge(body)
                                     ? body.GetQuadRect()
                                     : QuadRect(grid.GetCell(cellOf(body)).Center, 0.75f));
    };

    std::vector<QuadEntity*> filed;
    std::size_t offers = 0;
    for (int round = 0; round < 3000; ++round) {
        // Of eight values, two insert, one removes and five move a body and then search; with
        // nothing filed, the round inserts.
        const unsigned action = random() % 8;
        if (action < 2 || filed.empty()) {
            const Vector3 position = anywhere();
            filed.push_back(&Make(position, quarters(10)));
            Cache.InsertEntity(cellOf(Bodies.back()), *filed.back());
            model.File(Bodies.back(), leavesOf(Bodies.back()));
            continue;
        }
        QuadEntity* const entity = filed[random() % filed.size()];
        SpatialBody& body = Bodies[entity->GetObjectId()];
        if (action == 2) {
            Tree->RemoveEntity(*entity);
            entity->Destroy();
            std::erase(filed, entity);
            model.File(body, {});
            continue;
        }
        // Both must be taken before the move, since they depend on the body's position.
        const Point2 oldCell = cellOf(body);
        const auto oldLeaves = leavesOf(body);
        body.MoveTo(body.GetPosition() + Vector3{quarters(13) - 1.5f, 0, quarters(13) - 1.5f});
        // A move within a cell is not reported to the cache, so even a large body stays in its old
        // leaves, and the model is left alone as well.
        if (cellOf(body) != oldCell) {
            Cache.CellChange(oldCell, cellOf(body), *entity);
            // A small body whose leaves stay the same is not refiled. Filing it in the model would
            // move it to the end of its lists and break the order.
            if (isLarge(body) || leavesOf(body) != oldLeaves) {
                model.File(body, leavesOf(body));
            }
        }

        const Vector3 center = anywhere();
        const float radius = quarters(16);
        const Ids expected = model.Find({center, radius});
        ASSERT_EQ(Find(center, radius), expected) << "round " << round;
        offers += expected.size();
    }
    // Guards against a run in which most searches come back empty and the comparison proves
    // little.
    EXPECT_GT(offers, 10000U);

    const Ids everything = Find({8, 0, 8}, 8);
    // Searches may run side by side as long as nothing changes the tree. The threads are joined
    // when this vector is destroyed, before the objects they refer to.
    std::vector<std::jthread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&] { EXPECT_EQ(Find({8, 0, 8}, 8), everything); });
    }
}

TEST_F(QuadTreeTest, AWorldOfUnevenBordersIsSearchedLikeAnyOther) {
    // Bounds that halve with rounding; searches of a leaf or a few and of many.
    const QuadRect world(-48.3f, -7.1f, 51.7f, 93.3f);
    constexpr int Depth = 4;
    Tree->InitQuadTree(world, Depth);
    // The model has to halve the bounds with the same arithmetic as the tree, or rounding would
    // give the two different borders.
    BruteForce model(world, Depth);
    std::vector<float> xs;
    std::vector<float> ys;
    for (const QuadNode* node : Tree->GetEnumerable()) {
        xs.push_back(node->GetRect().MinX);
        ys.push_back(node->GetRect().MaxY);
    }

    std::mt19937 random(11);
    const auto pick = [&](const std::vector<float>& edges, float low, float high) {
        // Often exactly on a border, so that touching decides.
        const float value = random() % 2 ? edges[random() % edges.size()]
                                         : low + (high - low) * (random() % 1000) / 1000.0f;
        // One value in four moves to a neighbouring float, which puts it just beside a border and
        // not on it.
        return random() % 4 ? value : std::nextafter(value, random() % 2 ? high : low);
    };
    for (int i = 0; i < 300; ++i) {
        const Vector3 position(pick(xs, -60, 60), 0, pick(ys, -20, 100));
        Bodies.emplace_back(std::ssize(Bodies), position, (random() % 8) / 2.0f);
        Tree->AddEntity(*QuadEntity::Create(Bodies.back()));
        // No cache takes part here, so bodies of each size are filed by their own rectangles.
        model.File(Bodies.back(), model.Overlapping(Bodies.back().GetQuadRect()));
    }
    for (int round = 0; round < 2000; ++round) {
        const float x = pick(xs, -60, 60);
        const float y = pick(ys, -20, 100);
        // Each side is 0 to 4 times either 0.5 or 30, so searches range from a point or a line to
        // more than the whole world.
        const QuadRect rect(x, y, x + (random() % 3 ? 0.5f : 30.0f) * (random() % 5),
                            y + (random() % 3 ? 0.5f : 30.0f) * (random() % 5));
        Ids found;
        EXPECT_TRUE(Tree->Search(rect, [&](const QuadEntity& entity, IQuadObject&) {
            found.push_back(entity.GetObjectId());
            return true;
        }));
        ASSERT_EQ(found, model.Find(rect)) << rect.ToDebugString();
    }
}

} // namespace

} // namespace Wallkeep::AppCore
