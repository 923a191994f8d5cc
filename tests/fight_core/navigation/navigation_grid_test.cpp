/*
 * Checks cell grids and block counts on small maps drawn as text, where # is a wall and a string
 * is one row of cells. The tests ask the grid for cells by index, position or ring, and read back
 * the counts that dynamic blocks leave on the cells. Those counts add up on one map, so later
 * expectations in a test depend on the blocks added above them.
 */
#include "fight_core/navigation/dy_block_controller.h"
#include "tests/fight_core/navigation/drawn_map.h"
#include "tests/support/common/common_test.h"
#include "tests/support/fight/spatial_body.h"

namespace Wallkeep::AppCore {

namespace {

using testing::ElementsAre;
using Shape = PlotDynamicBlockShape;
using NavigationGridTest = CommonTest;

// A missing plot becomes (-1, -1), so a failed lookup shows as a wrong cell and not as a null
// access.
Point2 CellOf(const IPlotInfo* plot) {
    return plot ? Point2{plot->GetX(), plot->GetY()} : Point2{-1, -1};
}

/// The dynamic counts, row by row.
std::string DrawCounts(const DrawnMap& map) {
    std::string text;
    for (int y = 0; y < map.Grid.GetYCount(); ++y) {
        text += y > 0 ? " " : "";
        for (int x = 0; x < map.Grid.GetXCount(); ++x) {
            text += std::to_string(map.Blocks.GetDynamicCount(x, y));
        }
    }
    return text;
}

TEST_F(NavigationGridTest, ABlockedQuarterBlocksTheCellButGivesNoHeight) {
    struct Detector final : INavigationDetector {
        CheckPlotResult CheckPlot(float x, float z, float width, float) const override {
            Probes.emplace_back(x, z, width);
            return {.Block = x == 1 && z == 6, .PlotType = TruncateToInt(width), .Height = x};
        }
        bool CanSee(Vector3, Vector3) const override { return true; }

        mutable std::vector<Vector3> Probes;
    } detector;
    PlotInfoManager grid;
    grid.GenPlotInfo({0, 0}, {4, 8}, {4, 8}, detector);

    // The single cell is probed whole at its centre, then by quarters of half its width. The third
    // quarter, (1, 6), is blocked, so the fourth at (3, 6) is not asked.
    EXPECT_THAT(detector.Probes, ElementsAre(Vector3(2, 4, 4), Vector3(1, 2, 2), Vector3(3, 2, 2),
                                             Vector3(1, 6, 2)));
    EXPECT_TRUE(grid.GetPlotInfo(0, 0)->IsStaticBlock());
    // Height 2 is the whole probe's x and also the mean of the free quarters, 1 and 3; the blocked
    // quarter's 1 has no share in it.
    EXPECT_EQ(grid.GetPlotInfo(0, 0)->GetPosition(), Vector3(2, 2, 4));
    EXPECT_EQ(grid.GetPlotInfo(0, 0)->GetPlotType(), 4);
}

TEST_F(NavigationGridTest, IndexesAreTruncatedAndClamped) {
    DrawnMap map{"...", ".1.", "...", "..."};
    // Ids start at 1 and run down the columns: 2 columns of 4 rows, plus row 1, plus 1, gives 10.
    EXPECT_EQ(map.Grid.GetPlotInfo(2, 1)->GetId(), 10);
    // -0.5 truncates to 0 and still hits column 0, while -1 finds no plot. GetCellIndex clamps to
    // the border cells instead.
    EXPECT_EQ(CellOf(map.Grid.GetPlotInfo({-0.5f, 0, 1})), (Point2{0, 1}));
    EXPECT_EQ(map.Grid.GetPlotInfo({-1, 0, 1}), nullptr);
    EXPECT_EQ(map.Grid.GetCellIndex({50, 0, -50}), (Point2{2, 0}));
    EXPECT_EQ(map.Grid.GetCellCount(CellCenter(0, 1), 1), 6);
    EXPECT_EQ(map.Grid.ClampPosition({9, 7, 9}, false), Vector3(2, 7, 3));
    EXPECT_EQ(map.Grid.ClampPosition({-9, 7, -9}, true), Vector3(1, 4, 1));

    DrawnMap narrow{"."};
    EXPECT_EQ(narrow.Grid.ClampPosition({0.5f, 0, 9}, false), Vector3::Zero)
        << "the upper bound wins";
    narrow.Map.Dispose();
    narrow.Map.Dispose();
    EXPECT_EQ(narrow.Grid.GetCellIndex({}), (Point2{-1, -1}));
    EXPECT_EQ(narrow.Grid.GetNearestPlotInfo({}, false), nullptr);
    EXPECT_EQ(narrow.Grid.GetNearestPlotToDst({}, {}, 0, 5), nullptr);
}

TEST_F(NavigationGridTest, RingQueriesFindFreeCellsAndCountWalls) {
    DrawnMap map{"##########..", "##########.."};
    // Column 10 is nine rings from (1, 1) and is reached; from (0, 1) it would be the tenth ring,
    // and the search gives up.
    EXPECT_EQ(CellOf(map.Grid.GetNearestPlotInfo(CellCenter(1, 1), false)), (Point2{10, 0}));
    EXPECT_EQ(map.Grid.GetNearestPlotInfo(CellCenter(0, 1), false), nullptr);
    EXPECT_EQ(CellOf(map.Grid.GetNearestPlotInfo(CellCenter(0, 1), true)), (Point2{0, 1}));

    // The last two arguments are the first ring and the number of rings. Ring 2 is the first with
    // free cells, so (10, 1) wins although the destination itself is free in ring 3.
    EXPECT_EQ(CellOf(map.Grid.GetNearestPlotToDst(CellCenter(8, 0), CellCenter(11, 1), 0, 9)),
              (Point2{10, 1}));
    EXPECT_EQ(CellOf(map.Grid.GetNearestPlotToDst(CellCenter(8, 0), {20, 0, 1}, 3, 1)),
              (Point2{11, 0}));
    EXPECT_EQ(map.Grid.GetNearestPlotToDst(CellCenter(8, 0), {}, 0, 2), nullptr);
    EXPECT_EQ(map.Grid.GetStaticBlockCountAround(0, 0), 10);

    map.Grid.GetPlotInfo(11, 0)->GetNearestWayPointIndexes().push_back(1);
    EXPECT_TRUE(map.Grid.HasWayPointAround(7, 1));
    EXPECT_FALSE(map.Grid.HasWayPointAround(6, 1));
    EXPECT_FALSE(map.Grid.HasWayPointAround(12, 0));

    DrawnMap posts{"#.#..."};
    std::vector<bool> suits;
    for (int x = 0; x < 5; ++x) {
        suits.push_back(posts.Grid.CanBeWayPoint(x, 0, 1));
    }
    // Walls within one cell, the own cell included, number 1, 2, 1, 1, 0; the cells with exactly
    // one are suitable.
    EXPECT_THAT(suits, ElementsAre(true, false, true, true, false));
}

TEST_F(NavigationGridTest, ShapesCoverTheCellsAroundTheCentreOfTheirOwn) {
    DrawnMap map{".....", ".....", ".....", "....#"};
    // The circle is laid around the centre of cell (1, 1), not around x = 1.9, so it covers a
    // cross of five cells. The rectangle below takes half sides and covers columns 1 to 4 of rows
    // 1 and 2.
    map.Blocks.AddDynamicBlock({1.9f, 0, 1.1f}, Shape::Circ, {1, 9});
    map.Blocks.AddNotThroughBlock(CellCenter(2, 1), Shape::Rect, {1.5f, 0.5f});
    map.Blocks.AddDynamicBlock({-5, 0, 1}, Shape::Circ, {9, 9});
    EXPECT_EQ(DrawCounts(map), "01000 12211 02111 00000");
    EXPECT_TRUE(map.Blocks.IsBlock(4, 2, false));
    EXPECT_FALSE(map.Blocks.IsBlock(4, 2, true));

    EXPECT_TRUE(map.Blocks.CheckBlock(CellCenter(2, 1), CellCenter(1, 1), Shape::Circ, {1, 0}));
    EXPECT_FALSE(map.Blocks.CheckBlock(CellCenter(2, 2), CellCenter(1, 1), Shape::Circ, {1, 1}));
    EXPECT_TRUE(map.Blocks.CheckBlock(CellCenter(2, 2), CellCenter(1, 1), Shape::Rect, {1, 1}));
    // The flag means the reverse of the one in IsBlock: here true lets dynamic blocks count, there
    // true leaves them out.
    EXPECT_TRUE(map.Blocks.CheckBlock(CellCenter(3, 0), Shape::Circ, {1, 0}, true));
    EXPECT_FALSE(map.Blocks.CheckBlock(CellCenter(3, 0), Shape::Circ, {1, 0}, false));
    EXPECT_TRUE(map.Blocks.CheckBlock(CellCenter(3, 3), Shape::Circ, {1, 0}, false)) << "the wall";

    bool success = false;
    EXPECT_EQ(map.Blocks.GetNearestNonBlockPos({0.1f, 5, 0.2f}, 1), Vector3(0.1f, 0, 0.2f));
    EXPECT_EQ(map.Blocks.GetNearestNonBlockPos(CellCenter(2, 1), success, 1), CellCenter(2, 0));
    EXPECT_TRUE(success);
    // With range 0 there is no other cell to try, so the position comes back unchanged, its y
    // included, and success turns false.
    EXPECT_EQ(map.Blocks.GetNearestNonBlockPos({2.1f, 5, 1}, success, 0), Vector3(2.1f, 5, 1));
    EXPECT_FALSE(success);
}

TEST_F(NavigationGridTest, LinesSkipTheirLastCellAndDiagonalsIgnoreDynamicBlocks) {
    DrawnMap map{"......", ".#....", "......"};
    map.Blocks.AddDynamicBlock(CellCenter(4, 1), Shape::Circ, {});
    const struct {
        Point2 From;
        Point2 To;
        bool OnlyStatic;
        bool IsBlocked;
    } cases[] = {
        {{0, 1}, {1, 1}, true, false}, {{1, 1}, {0, 1}, true, true},
        {{1, 1}, {1, 1}, true, false}, {{1, 2}, {1, 0}, true, true},
        {{0, 0}, {2, 2}, true, true},  {{4, 0}, {4, 2}, false, true},
        {{4, 0}, {4, 2}, true, false}, {{3, 0}, {5, 2}, false, false},
        {{5, 0}, {6, 0}, true, true},
    };
    for (const auto& [from, to, onlyStatic, isBlocked] : cases) {
        // A wall in the first cell blocks but one in the last does not, and a line that ends
        // outside the grid is blocked.
        EXPECT_EQ(
            map.Blocks.HasBlock(CellCenter(from.X, from.Y), CellCenter(to.X, to.Y), onlyStatic),
            isBlocked)
            << from.X << from.Y << " to " << to.X << to.Y;
    }
}

TEST_F(NavigationGridTest, ABlockControllerRemovesExactlyWhatItAdded) {
    DrawnMap map{"......"};
    SpatialBody body(1, CellCenter(1, 0));
    DyBlockController block(map.Map, body);
    block.Refresh({}, CellCenter(3, 0));
    block.SetEnabled(true);
    block.SetEnabled(true);
    body.MoveTo(CellCenter(4, 0));
    // So small a change of data is ignored; a refresh here would move the block to cell 4, where
    // the body now stands.
    block.SetData({1e-6f, 0});
    EXPECT_EQ(DrawCounts(map), "010000");

    block.NotThrough = true;
    block.SetData({1, 0});
    EXPECT_EQ(DrawCounts(map), "000111");
    EXPECT_EQ(map.Blocks.GetNotThroughCount(4, 0), 1);

    block.NotThrough = false;
    // The block lies around cell 4, not around the old position passed here, and NotThrough has
    // changed since. Removal must therefore go by what was added, or counts would be left behind.
    block.Refresh(CellCenter(2, 0), CellCenter(0, 0));
    EXPECT_EQ(DrawCounts(map), "110000");
    EXPECT_EQ(map.Blocks.GetNotThroughCount(4, 0), 0);

    block.Dispose();
    EXPECT_EQ(DrawCounts(map), "000000");
}

} // namespace

} // namespace Wallkeep::AppCore
