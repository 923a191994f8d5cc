/*
 * Checks path finding over way points and over cells, and the saving and loading of whole maps.
 * Way points are joined by a vision map that gives the next hop and the distance for a pair; a
 * path follows these hops and is then shortened at both ends. Way points are numbered from 1 in
 * the order they are added, so the expected ids follow the lists passed to Route. Loaded data is
 * compared with saved bytes or damaged on purpose.
 */
#include "common/pools/object_pool.h"
#include "tests/fight_core/navigation/drawn_map.h"
#include "tests/support/common/common_test.h"
#include "tests/support/fight/map_bytes.h"

namespace Wallkeep::AppCore {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PathSearchTest = CommonTest;

/// The hops' ids, and 0 at the end for a failure.
std::vector<int> Hops(IWayPointManager& wayPoints, WayPointId src, WayPointId dst) {
    // The source is not among the hops. Real ids start at 1, so a closing 0 cannot be mistaken for
    // a way point.
    std::vector<IWayPoint*> path;
    const bool found = wayPoints.FindPath(src, dst, path);
    std::vector<int> ids;
    for (const IWayPoint* wayPoint : path) {
        ids.push_back(wayPoint->GetId());
    }
    if (!found) {
        ids.push_back(0);
    }
    return ids;
}

TEST_F(PathSearchTest, TheVisionMapHoldsFirstHopsAndLeavesIslandsApart) {
    DrawnMap map{".....#.", ".###.#.", ".....#."};
    map.Route({{0, 0}, {0, 2}, {4, 0}, {4, 2}, {6, 1}});

    EXPECT_THAT(Hops(map.WayPoints, 1, 3), ElementsAre(3));
    // Both ways from 1 to 4 are 2 + 4 = 6 long, through 2 or through 3.
    EXPECT_THAT(Hops(map.WayPoints, 1, 4), ElementsAre(2, 4)) << "a tie goes to the lower id";
    EXPECT_THAT(Hops(map.WayPoints, 1, 5), ElementsAre(0));
    EXPECT_EQ(map.WayPoints.GetDistance(4, 1), 6.0f);
    EXPECT_EQ(map.WayPoints.GetWayPoint(4)->GetNearX(), 4);
    EXPECT_THROW(map.WayPoints.GetDistance(1, 9), KeyNotFoundException);

    EXPECT_THAT(map.Grid.GetPlotInfo(6, 0)->GetNearestWayPointIndexes(), ElementsAre(5));
    // Way point 5 stands behind the wall in column 5, cut off from the other four. Removing it
    // leaves its cells without a way point, which marks them as unarrived.
    map.Map.RemoveIsolatedWayPoints();
    EXPECT_EQ(map.WayPoints.GetCount(), 4);
    EXPECT_TRUE(map.Grid.GetPlotInfo(6, 0)->IsUnarrived());
    EXPECT_THAT(map.Grid.GetPlotInfo(2, 0)->GetNearestWayPointIndexes(), ElementsAre(1, 3));
}

TEST_F(PathSearchTest, TheParallelVisionMapFindsEveryShortestPath) {
    DrawnMap map{"...........", ".#.#.#.#.#.", "...........", ".#######.#.",
                 "...........", ".#.#####.#.", "..........."};
    std::vector<Point2> cells;
    for (int x = 0; x <= 10; ++x) {
        // Even columns start at row 0 and odd ones at row 2, since row 1 has walls in the odd
        // columns: 6 * 4 + 5 * 3 = 39 way points.
        for (int y = x % 2 * 2; y <= 6; y += 2) {
            cells.push_back({x, y});
        }
    }
    map.Route(cells);
    const int count = map.WayPoints.GetCount();
    ASSERT_EQ(count, 39);
    // A nonzero count would mean that building the vision map kept objects it had taken from the
    // pool.
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 0);

    // Each distance is the best over the way points in sight, which makes it the shortest.
    for (WayPointId src = 1; src <= count; ++src) {
        const IWayPoint& from = *map.WayPoints.GetWayPoint(src);
        for (WayPointId dst = 1; dst <= count; ++dst) {
            // The way to itself costs 0 and anchors the comparison; 1e9 stands for a way not yet
            // found and lies far above any distance on this map.
            float best = src == dst ? 0.0f : 1e9f;
            for (int i = 0; i < from.GetVisionCount(); ++i) {
                const IWayPoint& via = *map.WayPoints.GetWayPoint(from.GetVisionWayPointId(i));
                best = std::min(best, Vector3::Distance(from.GetPosition(), via.GetPosition()) +
                                          map.WayPoints.GetDistance(via.GetId(), dst));
            }
            // The sums may be added up in another order than in the vision map, so the floats are
            // compared with a tolerance.
            ASSERT_NEAR(map.WayPoints.GetDistance(src, dst), best, 1e-4f) << src << " to " << dst;
            // A failed path would end in 0. For src == dst the path must hold the way point
            // itself.
            ASSERT_EQ(Hops(map.WayPoints, src, dst).back(), dst);
        }
    }
}

TEST_F(PathSearchTest, ACellTakesAllWayPointsInRangeOrElseFillsUpToFive) {
    DrawnMap map{"........#."};
    // Ids run against the columns: 1 is at column 9 behind the wall, 2 at column 7, and 8 at
    // column 1 next to the tested cell.
    for (const int x : {9, 7, 6, 5, 4, 3, 2, 1}) {
        map.WayPoints.AddWayPoint(CellCenter(x, 0));
    }
    IPlotInfo& plot = *map.Grid.GetPlotInfo(0, 0);
    const auto add = [&](float range) {
        map.WayPoints.AddNearestWayPointTo(plot, map.Map.GetDetector(), map.Blocks, range);
        // The lambda's auto return type makes this a copy, so a later call cannot change a list
        // already returned.
        return plot.GetNearestWayPointIndexes();
    };
    // The first call finds two way points in range and stops there. The second finds no new one in
    // range and fills up to five from farther away; the third has five already and adds nothing.
    EXPECT_THAT(add(2), ElementsAre(8, 7));
    EXPECT_THAT(add(2), ElementsAre(8, 7, 6, 5, 4));
    EXPECT_THAT(add(2), ElementsAre(8, 7, 6, 5, 4));
    // A wide range lifts the limit of five, but way point 1 stays out because the wall hides it.
    EXPECT_THAT(add(99), ElementsAre(8, 7, 6, 5, 4, 3, 2));

    std::vector<WayPointId> ids{1};
    // The list is replaced, not extended: the 1 put in before is gone. Results come nearest first,
    // and the return value is their number.
    EXPECT_EQ(map.WayPoints.FindNearestWayPoint(CellCenter(7, 0), map.Map.GetDetector(), ids, 4),
              4);
    EXPECT_THAT(ids, ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(map.WayPoints.FindNearestWayPoint({}, map.Map.GetDetector(), ids, -1), 0);
}

TEST_F(PathSearchTest, AWayPointPathIsCutShortAtBothEnds) {
    DrawnMap map{".#.#.", ".#.#.", ".#.##", "...#."};
    map.Route({{0, 1}, {0, 3}, {2, 3}, {2, 1}});
    const auto find = [&](Vector3 src, Vector3 dst) {
        std::vector<Vector3> path;
        const bool found = map.Map.FindPathWithWayPoint(src, dst, path);
        EXPECT_EQ(found, !path.empty());
        return path;
    };
    // The start sees the destination, so no way point is needed.
    EXPECT_THAT(find(CellCenter(0, 0), CellCenter(0, 3)), ElementsAre(CellCenter(0, 3)));
    // The start already sees (0, 3), which drops way point 1 at (0, 1); (2, 3) already sees the
    // destination, which drops way point 4 at (2, 1).
    EXPECT_THAT(find(CellCenter(0, 0), CellCenter(2, 0)),
                ElementsAre(CellCenter(0, 3), CellCenter(2, 3), CellCenter(2, 0)));
    EXPECT_THAT(find(CellCenter(0, 0), CellCenter(4, 0)), IsEmpty());

    DrawnMap corner{".#", ".."};
    corner.Route({{0, 1}});
    std::vector<Vector3> path;
    // The straight line from this point near the cell's right edge clips the wall at (1, 0), so
    // the single way point must stay in the path.
    EXPECT_TRUE(corner.Map.FindPathWithWayPoint({0.9f, 0, 0.1f}, CellCenter(1, 1), path));
    EXPECT_THAT(path, ElementsAre(CellCenter(0, 1), CellCenter(1, 1)));
}

TEST_F(PathSearchTest, TheCellSearchGoesAroundBlocksWithinItsWindow) {
    DrawnMap map{"...", ".#.", "..."};
    const auto find = [&](Point2 dst, int window) {
        std::vector<Vector3> path;
        const bool found =
            map.Map.FindPathWithAStar(CellCenter(0, 1), CellCenter(dst.X, dst.Y), path, window);
        EXPECT_EQ(found, !path.empty());
        return path;
    };
    // The path runs from the destination back to the start and holds both, so a caller has to read
    // it from the end.
    EXPECT_THAT(find({2, 1}, 2), ElementsAre(CellCenter(2, 1), CellCenter(2, 0), CellCenter(1, 0),
                                             CellCenter(0, 0), CellCenter(0, 1)));
    // The destination is two columns away and outside a window of 1. A search to the own cell or
    // into a wall fails too.
    EXPECT_THAT(find({2, 1}, 1), IsEmpty());
    EXPECT_THAT(find({0, 1}, 2), IsEmpty());
    EXPECT_THAT(find({1, 1}, 2), IsEmpty());

    map.Blocks.AddDynamicBlock(CellCenter(1, 0), PlotDynamicBlockShape::Circ, {});
    // Both ways around are equally long and row 0 was preferred; with (1, 0) blocked, the middle
    // of the path moves to row 2.
    EXPECT_EQ(find({2, 1}, 2).at(2), CellCenter(1, 2));
    map.Blocks.AddNotThroughBlock(CellCenter(1, 2), PlotDynamicBlockShape::Circ, {});
    EXPECT_THAT(find({2, 1}, 2), IsEmpty());
    // Failed searches must give their pooled objects back as well.
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 0);
}

// The damage test below names places in these bytes by offset, so a change of layout means
// counting those offsets again.
const Bytes SmallMap = MapBytes::FromHex(
    "03000000 01000000 02000000 03000000 01"                                          // header
    "00000000 00000040 0000803f 0000a040 00000040 00008040"                           // x, z, step
    "01000000 0000803f 00000000 00004040 00 00000000 00000000 00000000 01000000 0100" // the cell
    "01000000 0100 0000803f 00000040 00004040 00000000 00000000 00000000"             // way points
    "01000000 0100 01000000 0100 0100 00000000");                                     // vision map

TEST_F(PathSearchTest, ASmallMapIsSavedAsTheseBytes) {
    Navigation map;
    map.GetDetector().TerrainLayer = 1;
    map.GetDetector().StaticBlockLayer = 2;
    map.GetDetector().SightStaticBlockLayer = 3;
    map.GenWayPoint({0, 1}, {2, 5}, {2, 4}, 1, 40);
    // Before BuildNavigationMap the map is written as its header alone, with 00 as the last byte
    // where the finished map has 01, and path searches fail.
    EXPECT_EQ(MapBytes::GetContent(map, 3),
              MapBytes::FromHex("03000000 01000000 02000000 03000000 00"));
    std::vector<Vector3> path;
    EXPECT_FALSE(map.FindPathWithWayPoint({}, {}, path));

    // The way point has to exist before the vision map and the cells' lists are made from it.
    map.GetWayPointManager().AddWayPoint({1, 2, 3});
    map.GetWayPointManager().GenVisionMap(map, map.GetDetector());
    map.GetPlotInfoManager().FindNearestWayPoint(map, map.GetDetector());
    map.BuildNavigationMap();
    EXPECT_EQ(MapBytes::GetContent(map, 3), SmallMap);

    Navigation loaded;
    MapBytes::Load(loaded, MapBytes::Pack(MapBytes::FromHex("02000000 01000000")));
    EXPECT_EQ(loaded.GetDetector().TerrainLayer, 0) << "another version is ignored";
    MapBytes::Load(loaded, MapBytes::Pack(SmallMap));
    EXPECT_EQ(MapBytes::GetContent(loaded, 3), SmallMap);
}

TEST_F(PathSearchTest, AMapSurvivesTheRoundTripWithoutItsDynamicBlocks) {
    DrawnMap map{"....1", ".###.", "....."};
    map.Route({{0, 0}, {0, 2}, {4, 2}});
    map.Blocks.AddDynamicBlock({}, PlotDynamicBlockShape::Circ, {});
    MemoryStream stream;
    map.Map.SaveToStream(stream);
    // A number behind the map shows that loading reads exactly as far as saving wrote: one byte
    // more or less would spoil the 77.
    stream.WriteLittleEndian(77);
    stream.SetPosition(0);

    Navigation loaded;
    loaded.LoadFromStream(stream);
    EXPECT_EQ(stream.ReadLittleEndian<int>(), 77);
    EXPECT_EQ(MapBytes::GetContent(loaded, 3), MapBytes::GetContent(map.Map, 3));
    EXPECT_THAT(Hops(loaded.GetWayPointManager(), 1, 3), ElementsAre(2, 3));
    EXPECT_TRUE(loaded.GetBlockManager().IsBlock(2, 1, true));
    EXPECT_EQ(loaded.GetBlockManager().GetDynamicCount(0, 0), 0);

    map.Map.Dispose();
    // Loading an empty map over a filled one must clear it, not leave the old cells in place.
    MapBytes::Load(loaded, MapBytes::Save(map.Map));
    EXPECT_FALSE(loaded.IsGenerated()) << "an emptied map is saved as none";
}

TEST_F(PathSearchTest, DamagedAndHostileMapsAreRefused) {
    // Each entry gives a name, a byte offset and the bytes put there. One place is damaged at a
    // time, so a failure points to a single check.
    MapBytes::ExpectDamageRefused<Navigation>(SmallMap, {{"NaN bound", 17, "0000c07f"},
                                                         {"crossed bounds", 21, "000000c1"},
                                                         {"a million cells", 21, "00000049"},
                                                         {"endless cells", 21, "0000007f"},
                                                         {"negative step", 33, "000000c0"},
                                                         {"infinite height", 49, "0000807f"},
                                                         {"another cell's id", 41, "02000000"},
                                                         {"misplaced cell", 62, "05000000"},
                                                         {"huge id list", 70, "ffffff7f"},
                                                         {"negative count", 76, "ffffffff"},
                                                         {"huge count", 76, "ffffff7f"},
                                                         {"negative distance", 120, "000080bf"}});
}

TEST_F(PathSearchTest, LoadedWayPointsKeepTheirIdsAndCannotLeadInACircle) {
    const auto load = [](WayPointManager& wayPoints, std::string_view visionMap) {
        const std::string rest(48, '0');
        MapBytes::Load(wayPoints, MapBytes::FromHex("02000000 0100" + rest + "0300" + rest +
                                                    std::string(visionMap)));
    };
    WayPointManager wayPoints;
    load(wayPoints, "00000000");
    // New ids fill the gap between the loaded 1 and 3, then skip the 3.
    EXPECT_EQ(wayPoints.AddWayPoint({})->GetId(), 2);
    EXPECT_EQ(wayPoints.AddWayPoint({})->GetId(), 4);

    load(wayPoints, "02000000 0100 01000000 0300 0100 00000000 feff 00000000");
    // Loaded hops may lead back to where they came from. The search has to end and report failure,
    // which Hops shows as 0.
    EXPECT_EQ(Hops(wayPoints, 1, 3).back(), 0);
    // 65535 is the largest value of 16 bits. After it AddWayPoint returns null and does not start
    // over at a lower id.
    EXPECT_EQ(wayPoints.AddWayPoint({})->GetId(), 65535);
    EXPECT_EQ(wayPoints.AddWayPoint({}), nullptr);
}

} // namespace

} // namespace Wallkeep::AppCore
