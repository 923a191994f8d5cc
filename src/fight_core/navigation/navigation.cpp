/*
 * Answers path queries over a map made of a grid, way points and blocks, and keeps these parts in
 * step when the map is generated, saved or loaded. GenWayPoint fills the grid and then sets up the
 * blocks; BuildNavigationMap opens the map to queries by setting _generated. A way point query
 * takes the straight line if the detector sees one. Otherwise it finds a cell near each end, joins
 * the two over the way points they list, and trims the result.
 */
#include "fight_core/navigation/navigation.h"

#include <algorithm>
#include <limits>

#include "base/finally.h"
#include "common/pools/collection_pool.h"
#include "fight_core/grids/map_stream.h"
#include "fight_core/navigation/a_star_for_cell.h"
#include "fight_core/navigation/block_manager.h"
#include "fight_core/navigation/way_point_manager.h"

namespace Wallkeep::AppCore {

namespace {

constexpr int FreePlotRings = 10;

struct RouteEnds {
    IWayPoint* First = nullptr;
    IWayPoint* Last = nullptr;
};

/// The first cheapest pair of the two cells' way points. Ids of removed ones are passed over.
RouteEnds ChooseRouteEnds(IWayPointManager& wayPoints, IPlotInfo& src, IPlotInfo& dst) {
    // Both ends are set together or stay null together, so a caller needs to test only one of
    // them. They stay null when either cell lists no way point that still exists.
    RouteEnds best;
    float bestCost = std::numeric_limits<float>::max();
    for (const WayPointId firstId : src.GetNearestWayPointIndexes()) {
        IWayPoint* const first = wayPoints.GetWayPoint(firstId);
        for (const WayPointId lastId : dst.GetNearestWayPointIndexes()) {
            IWayPoint* const last = wayPoints.GetWayPoint(lastId);
            if (!first || !last) {
                continue;
            }
            // The legs outside the way points count too, measured from the cell centres and not
            // from the exact positions asked for. With 10 between the way points, 3 from the
            // source cell and 2 to the destination cell, the cost is 15.
            const float cost = wayPoints.GetDistance(firstId, lastId) +
                               Vector3::Distance(first->GetPosition(), src.GetPosition()) +
                               Vector3::Distance(last->GetPosition(), dst.GetPosition());
            if (cost < bestCost) {
                best = {first, last};
                bestCost = cost;
            }
        }
    }
    return best;
}

/// Drops the way points at either end of a route that a straight line from there cuts off.
std::span<IWayPoint* const> Smooth(std::span<IWayPoint* const> route, Vector3 srcPos,
                                   Vector3 dstPos, const IBlockManager& blocks) {
    const auto countToSkip = [&](Vector3 from, auto begin, auto end) {
        const auto hidden = std::find_if(begin, end, [&](const IWayPoint* wayPoint) {
            return blocks.HasBlock(from, wayPoint->GetPosition(), true);
        });
        // The last way point in sight is kept, as the route goes on from there. If the first three
        // are visible and the fourth is hidden, hidden - begin is 3 and 2 are skipped. If even the
        // first is hidden, the maximum turns 0 into 1 and nothing is skipped.
        return std::max<std::size_t>(hidden - begin, 1) - 1;
    };
    const std::size_t first = countToSkip(srcPos, route.begin(), route.end());
    // The route must hold at least one way point, or size() - 1 wraps around.
    const std::size_t last = route.size() - 1 - countToSkip(dstPos, route.rbegin(), route.rend());
    // The two cuts can overlap. If both ends see all of five way points, first is 4 and last is 0;
    // the maximum then leaves a length of 1, so the way point at index 4 remains.
    return route.subspan(first, std::max(first, last) - first + 1);
}

} // namespace

// Members are built in the order of the header, so the grid, the way points and the detector exist
// when the block manager receives *this. It is also destroyed before them.
Navigation::Navigation(std::unique_ptr<INavigationDetector> detector)
    : _wayPointManager(std::make_unique<WayPointManager>()),
      _detector(std::move(detector)),
      _blockManager(std::make_unique<BlockManager>(*this)) {
    Require(_detector, "The navigation detector");
}

// Defined here because the header only declares the way point and block managers, and deleting
// them through unique_ptr needs their full types.
Navigation::~Navigation() = default;

bool Navigation::FindPathWithWayPoint(Vector3 srcPos, Vector3 dstPos, std::vector<Vector3>& path) {
    // Dispose leaves _generated set, so the column count is what tells an emptied map from a
    // usable one.
    if (!_generated || _plotInfoManager.GetXCount() == 0) {
        return false;
    }
    // AppendWayPoints adds to the path only once it can no longer fail, so a false result leaves
    // the caller's vector as it was.
    if (!_detector->CanSee(srcPos, dstPos) && !AppendWayPoints(srcPos, dstPos, path)) {
        return false;
    }
    path.push_back(dstPos);
    return true;
}

bool Navigation::AppendWayPoints(Vector3 srcPos, Vector3 dstPos, std::vector<Vector3>& path) {
    IPlotInfo* const src = _blockManager->GetNearestPlotInfo(srcPos, false, FreePlotRings);
    IPlotInfo* const dst = _blockManager->GetNearestPlotInfo(dstPos, false, FreePlotRings);
    if (!src || !dst) {
        return false;
    }
    const RouteEnds ends = ChooseRouteEnds(*_wayPointManager, *src, *dst);
    if (!ends.First) {
        return false;
    }

    const auto route = ListPool<IWayPoint*>::Instance().Rent();
    route->push_back(ends.First);
    if (!_wayPointManager->FindPath(ends.First->GetId(), ends.Last->GetId(), *route)) {
        return false;
    }
    // When one way point is nearest to both ends, the route can come back as that way point twice.
    // One copy is enough, or the path would hold the same position two times.
    if (route->size() == 2 && route->back() == ends.First) {
        route->pop_back();
    }
    for (const IWayPoint* wayPoint : Smooth(*route, srcPos, dstPos, *_blockManager)) {
        path.push_back(wayPoint->GetPosition());
    }
    return true;
}

bool Navigation::FindPathWithAStar(Vector3 srcPos, Vector3 dstPos, std::vector<Vector3>& path,
                                   int validCellCount) {
    if (!_generated) {
        return false;
    }
    AStarForCell* const searcher = AStarForCell::Create(*this, validCellCount);
    // Gives the searcher back on every way out, including an exception from the search.
    const ScopeExit giveBack([searcher] { searcher->Destroy(); });
    return searcher->FindPath(srcPos, dstPos, path);
}

bool Navigation::GenWayPoint(Vector2 min, Vector2 max, Vector2 step, int /*wayPointNear*/,
                             float /*nearestWayPointRange*/) {
    _wayPointManager->Clear();
    _plotInfoManager.GenPlotInfo(min, max, step, *_detector);
    // Comes after the grid has been generated, as the block manager works on this navigation's
    // cells.
    _blockManager->Init();
    return true;
}

bool Navigation::BuildNavigationMap() {
    // Set before the event, so that listeners already find the map generated and can ask it for
    // paths.
    _generated = true;
    OnAfterBuildNavigationMap(*this);
    return true;
}

void Navigation::Dispose() {
    _wayPointManager->Clear();
    _plotInfoManager.Clear();
    _blockManager->Clear();
}

void Navigation::RemoveIsolatedWayPoints() {
    std::vector<WayPointId> isolated;
    _wayPointManager->Iterator([&](const IWayPoint& wayPoint) {
        // Ids are only collected here, because removing a way point during the walk would change
        // what is being walked. It also means that the choice rests on the vision counts from
        // before any removal.
        if (wayPoint.GetVisionCount() == 0) {
            isolated.push_back(wayPoint.GetId());
        }
        return true;
    });
    for (const WayPointId id : isolated) {
        _wayPointManager->RemoveWayPoint(id);
    }
    _plotInfoManager.ForeachPlot([&](IPlotInfo& plot) {
        std::erase_if(plot.GetNearestWayPointIndexes(),
                      [&](WayPointId id) { return FindWayPoiint(isolated, id); });
    });
}

bool Navigation::FindWayPoiint(const std::vector<WayPointId>& wayPointIds, WayPointId id) {
    return std::ranges::find(wayPointIds, id) != wayPointIds.end();
}

void Navigation::SaveToStream(MemoryStream& stream) const {
    MapStream::Save(stream, Version, [this](MemoryStream& content) {
        // LoadFromStream reads the same values in the same order. A change to either needs the
        // same change in the other, and a new Version so that older streams are ignored.
        content.WriteLittleEndian(_detector->TerrainLayer);
        content.WriteLittleEndian(_detector->StaticBlockLayer);
        content.WriteLittleEndian(_detector->SightStaticBlockLayer);
        const bool hasMap = _generated && MapStream::CanSaveGrid(_plotInfoManager.GetXCount(),
                                                                 _plotInfoManager.GetStep());
        MapStream::WriteBool(content, hasMap);
        if (hasMap) {
            _plotInfoManager.SaveToStream(content);
            _wayPointManager->SaveToStream(content);
        }
    });
}

void Navigation::LoadFromStream(MemoryStream& stream) {
    MapStream::Load(stream, Version, [this](MemoryStream& content) {
        _detector->TerrainLayer = content.ReadLittleEndian<int>();
        _detector->StaticBlockLayer = content.ReadLittleEndian<int>();
        _detector->SightStaticBlockLayer = content.ReadLittleEndian<int>();
        // A stream without a map makes this false but leaves the present grid and way points in
        // place; path queries then fail on the flag. Loading does not raise
        // OnAfterBuildNavigationMap.
        _generated = MapStream::ReadBool(content);
        if (_generated) {
            _plotInfoManager.LoadFromStream(content);
            _wayPointManager->LoadFromStream(content);
            _blockManager->Init();
        }
    });
}

// Uses the default detector, whose CanSee is always true, so FindPathWithWayPoint on such a map
// yields just the destination.
std::shared_ptr<INavigation> NavigationFactory::CreateNavgation() {
    return std::make_shared<Navigation>();
}

} // namespace Wallkeep::AppCore
