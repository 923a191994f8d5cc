/*
 * Checks how positions map to cells in the two grids, and how points are held inside a rectangle.
 * IntGrid answers 0 for a place outside, while SpaceGrid moves a position to the nearest cell but
 * throws for a cell index out of range. The ring walk and the edge normals are compared with
 * results worked out by hand.
 */
#include <gtest/gtest.h>

#include "base/exception.h"
#include "fight_core/grids/int_grid.h"
#include "fight_core/grids/rect_extensions.h"
#include "fight_core/grids/space_grid.h"

namespace Wallkeep::AppCore {
namespace {

TEST(IntGrid, TruncatesPositionsAndIgnoresCellsOutside) {
    IntGrid grid;
    // Three whole steps of 3 fit into 10, which leaves 9 to 10 outside. A step of 0 gives a single
    // row that takes in any z, even 99.
    grid.GenGrid({0, 0}, {10, 10}, {3, 0});
    EXPECT_EQ((Point2{grid.GetXCount(), grid.GetYCount()}), (Point2{3, 1}));
    grid.SetCellValue(0, 0, 7);
    grid.SetCellValue(3, 0, 8);
    // The quotient is cut towards zero: -2.5 / 3 gives column 0, but -3.5 / 3 gives -1, which is
    // outside.
    EXPECT_EQ(grid.GetCellValue({-2.5f, 0, 99}), 7);
    EXPECT_EQ(grid.GetCellValue({-3.5f, 0, 0}), 0);
    EXPECT_EQ(grid.GetCellValue({9.5f, 0, 0}), 0);
}

TEST(SpaceGrid, ClampsPositionsAndRefusesImpossibleBounds) {
    SpaceGrid<int> grid;
    grid.GenGrid({0, 0}, {10, 10}, {0.5f, 1});
    EXPECT_EQ(grid.GetCell(2, 3).Center, Vector2(1.25f, 3.5f));
    EXPECT_EQ(grid.GetCellIndex(Vector3(99, 0, -99)), (Point2{19, 0}));
    EXPECT_FALSE(grid.IsValid(Vector3(99, 0, -99)));
    EXPECT_EQ(grid.GetRect({9, 0, 9}, 2, 1).BottomRight, (Point2{18, 9}));
    EXPECT_THROW(grid.GetCell(20, 0), ArgumentOutOfRangeException);
    // The bounds are, in turn, below the minimum, not a number, and so wide that unit cells would
    // number 10^12.
    for (const float max : {-5.0f, NAN, 1e6f}) {
        EXPECT_THROW(grid.GenGrid({0, 0}, {max, max}, {1, 1}), ArgumentOutOfRangeException);
    }
}

TEST(SpaceGrid, WalksRingsColumnByColumn) {
    SpaceGrid<int> grid;
    grid.GenGrid({0, 0}, {4, 4}, {1, 1});
    std::string visited;
    const auto note = [&](const SpaceGridCell<int>& cell) {
        visited += std::to_string(cell.X) + std::to_string(cell.Y) + " ";
        // A false answer ends the walk, so the second walk stops at its first cell in column 3.
        return cell.X != 3;
    };
    EXPECT_TRUE(grid.IteratorNear(note, {1, 1}, 1));
    EXPECT_EQ(std::exchange(visited, ""), "11 00 01 02 10 12 20 21 22 ");
    // Rings 0 and 1 hold 1 + 8 cells; passing 9 skips them and begins with ring 2, cut off at the
    // border.
    EXPECT_FALSE(grid.IteratorNear(note, {1, 1}, 2, 9));
    EXPECT_EQ(std::exchange(visited, ""), "03 13 23 30 ");
    EXPECT_FALSE(grid.IteratorNear(note, {4, 1}, 1));
    EXPECT_EQ(visited, "");
}

TEST(RectExtensions, KeepsPointsInsideTheSpacing) {
    const Rect rect{0, 0, 10, 10};
    Vector3 point(-5, 7, 20);
    EXPECT_TRUE(RectExtensions::ClampPointInPlace(rect, point, 1));
    EXPECT_EQ(point, Vector3(1, 7, 9));
    EXPECT_FALSE(RectExtensions::ClampPointInPlace(rect, point, 1));
    // A spacing of 6 leaves no room in a width of 10: the limits are 6 and 4, and the far one
    // wins.
    EXPECT_EQ(RectExtensions::ClampPoint(rect, {5, 0, 5}, 6), Vector3(4, 0, 4));
    EXPECT_TRUE(RectExtensions::Contains(rect, {1, 1}, 1));
    // The near limit belongs to the inside, the far one, 10 - 1 = 9, does not.
    EXPECT_FALSE(RectExtensions::Contains(rect, {1, 9}, 1));
}

TEST(RectExtensions, GivesTheInwardNormalOfTheEdgeCrossed) {
    const Vector3 center(5, 0, 5);
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        for (const float z : {-1.0f, 0.0f, 1.0f}) {
            const Vector3 outward(x, 0, z);
            const auto normal =
                RectExtensions::CheckInsideHit({0, 0, 10, 10}, center, center + outward * 10);
            // A path through a corner crosses two edges and yields both normals added up, (-1, 0,
            // -1) for example, not scaled to length 1. Without movement there is no edge to
            // report.
            EXPECT_EQ(normal, x == 0 && z == 0 ? std::nullopt : std::optional(-outward));
        }
    }
}

} // namespace
} // namespace Wallkeep::AppCore
