/*
 * Keeps the way points by id and answers long path queries from a precomputed table instead of
 * searching each time. GenVisionMap links the way points that reach each other in a straight line,
 * then has parallel tasks work out the first hop and the length for every ordered pair; FindPath
 * later follows those hops one by one. Other methods choose way points near a position, for the
 * cells to list. Adding a way point leaves the table as it is, so GenVisionMap must run again
 * before paths can lead through the new one.
 */
#include "fight_core/navigation/way_point_manager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/format.h"
#include "common/threading/work.h"
#include "fight_core/grids/map_stream.h"
#include "fight_core/navigation/a_star.h"
#include "fight_core/navigation/block_manager.h"
#include "fight_core/navigation/navigation.h"

namespace Wallkeep::AppCore {

namespace {

bool IsReachable(Vector3 from, Vector3 to, const INavigationDetector& detector,
                 const IBlockManager& blocks) {
    return detector.CanSee(from, to) && !blocks.HasBlock(from, to, false);
}

float Distance(const IWayPoint& a, const IWayPoint& b) {
    return Vector3::Distance(a.GetPosition(), b.GetPosition());
}

/// A way point that lies deep inside a wall keeps the cell it had.
void FindNearCell(IWayPoint& wayPoint, IPlotInfoManager& grid) {
    // The search skips blocked cells and gives up with null after its last ring.
    if (const IPlotInfo* plot = grid.GetNearestPlotInfo(wayPoint.GetPosition(), false)) {
        wayPoint.SetNearX(plot->GetX());
        wayPoint.SetNearY(plot->GetY());
    }
}

void LinkVisiblePairs(std::span<IWayPoint* const> wayPoints, const INavigationDetector& detector,
                      const IBlockManager& blocks) {
    for (std::size_t i = 0; i < wayPoints.size(); ++i) {
        IWayPoint& first = *wayPoints[i];
        // Starts after the first way point, so each pair is tested once and the result is entered
        // on both sides. Sight is therefore taken to be the same in both directions.
        for (IWayPoint* second : wayPoints.subspan(i + 1)) {
            if (IsReachable(first.GetPosition(), second->GetPosition(), detector, blocks)) {
                first.AddVisionWayPoint(second->GetId());
                second->AddVisionWayPoint(first.GetId());
            }
        }
    }
}

FirstWayPointAndDistance FindFirstHop(AStar& searcher, IWayPoint& src, IWayPoint& dst) {
    if (&src == &dst) {
        return {src.GetId(), 0.0f};
    }
    // No detour is shorter than the straight line, so a visible target needs no search.
    if (src.IndexOf(dst.GetId()) >= 0) {
        return {dst.GetId(), Distance(src, dst)};
    }
    std::vector<IWayPoint*> backwards;
    if (!searcher.FindPath(src, dst, backwards)) {
        // An empty result has first hop 0, which FindPath takes as the end of the road.
        return {};
    }
    float length = 0.0f;
    for (std::size_t i = 1; i < backwards.size(); ++i) {
        length += Distance(*backwards[i - 1], *backwards[i]);
    }
    // The list runs from the target back to the source, so the hop after the source is the last
    // but one. For a path 1, 2, 3, 4 it holds 4, 3, 2, 1, and index 4 - 2 gives way point 2.
    // Source and target differ here, so a path has at least two entries.
    return {backwards[backwards.size() - 2]->GetId(), length};
}

template <class Map>
typename Map::mapped_type& AddLoaded(Map& map, WayPointId id) {
    // Refuses an id that occurs twice, and also 0, which stands for "no path" in the vision map.
    // The entry starts out empty, and the caller fills it through the returned reference.
    const auto [entry, isNew] = map.try_emplace(id);
    if (!isNew || id == 0) {
        throw InvalidDataException(Format("The map cannot hold way point {0} there.", id));
    }
    return entry->second;
}

} // namespace

IWayPoint* WayPointManager::GetWayPoint(WayPointId id) {
    const auto found = _wayPoints.find(id);
    return found != _wayPoints.end() ? &found->second : nullptr;
}

IWayPoint* WayPointManager::AddWayPoint(Vector3 position) {
    const std::optional<WayPointId> id = GetNewWaypPointId();
    if (!id) {
        return nullptr;
    }
    // The id is passed twice: once as the key, and once to construct the way point in place.
    WayPoint& wayPoint = _wayPoints.try_emplace(*id, *id).first->second;
    wayPoint.SetPosition(position);
    OnAfterAddWayPoint(*this, wayPoint);
    // Looked up again because a handler of the event may have removed the way point, in which case
    // the caller gets null.
    return GetWayPoint(*id);
}

void WayPointManager::RemoveWayPoint(WayPointId id) {
    // Taking the node out of the map keeps the way point alive until the handlers have run,
    // although lookups by its id already fail.
    if (const auto removed = _wayPoints.extract(id)) {
        OnBeforeRemoveWayPoint(*this, removed.mapped());
    }
}

std::optional<WayPointId> WayPointManager::GetNewWaypPointId() {
    // After a load without a vision map, the seed lags behind the ids in use.
    while (_seedId < std::numeric_limits<WayPointId>::max()) {
        // The seed moves on before the test, so the first id is 1. Ids in use are stepped over:
        // with seed 3 and way points 4 and 5, the result is 6.
        if (!_wayPoints.contains(++_seedId)) {
            return _seedId;
        }
    }
    return std::nullopt;
}

void WayPointManager::InitSeedId() {
    // The map is sorted, so its last key is the highest: rows 1, 2 and 7 make the next id 8.
    _seedId = _wayPointMap.empty() ? WayPointId{0} : _wayPointMap.rbegin()->first;
}

void WayPointManager::GenVisionMap(INavigation& navigation, const INavigationDetector& detector) {
    _wayPointMap.clear();
    std::vector<IWayPoint*> wayPoints;
    for (auto& [id, wayPoint] : _wayPoints) {
        // Old links must go first, because linking only appends and would list them twice.
        wayPoint.RemoveAllVisionWayPoint();
        FindNearCell(wayPoint, navigation.GetPlotInfoManager());
        wayPoints.push_back(&wayPoint);
    }
    // All links must be in place before the rows are filled, since the path searches run along
    // them.
    LinkVisiblePairs(wayPoints, detector, navigation.GetBlockManager());

    // Every entry exists before the tasks start, so none of them changes the shape of a map.
    VisionRow unknown;
    for (const IWayPoint* wayPoint : wayPoints) {
        unknown.try_emplace(wayPoint->GetId());
    }
    // Each row is a copy of the same blank one, so n way points give n * n entries, including the
    // one from each way point to itself.
    for (const IWayPoint* wayPoint : wayPoints) {
        _wayPointMap.emplace(wayPoint->GetId(), unknown);
    }
    FillRowsInParallel(navigation, wayPoints);
}

void WayPointManager::FillRowsInParallel(INavigation& navigation,
                                         std::span<IWayPoint* const> wayPoints) {
    struct RowTask {
        std::span<IWayPoint* const> Sources;
        std::exception_ptr Failure;
    };
    std::array<RowTask, WayPointTaskCount> tasks;
    const std::size_t share = wayPoints.size() / tasks.size();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const bool takesTheRest = i + 1 == tasks.size();
        // The division rounds down and the last task takes what is left: of 40 way points, 15
        // tasks get 2 each and the last gets 10. With fewer than 16 the share is 0, and the last
        // task does all the work.
        tasks[i].Sources = wayPoints.subspan(i * share, takesTheRest ? std::dynamic_extent : share);
    }

    Work().ForEach(tasks, [&](RowTask& task) {
        // A failure is kept with its task, so the other tasks still finish their rows. All
        // failures are then thrown together.
        try {
            FillRows(navigation, task.Sources);
        } catch (...) {
            task.Failure = std::current_exception();
        }
    });

    std::vector<std::exception_ptr> failures;
    for (const RowTask& task : tasks) {
        if (task.Failure) {
            failures.push_back(task.Failure);
        }
    }
    if (!failures.empty()) {
        throw AggregateException(std::move(failures));
    }
}

void WayPointManager::FillRows(INavigation& navigation, std::span<IWayPoint* const> sources) {
    // Each task has a searcher of its own, and gives it back even when a search throws.
    AStar* const searcher = AStar::Create(navigation);
    const ScopeExit giveBack([searcher] { searcher->Destroy(); });
    for (IWayPoint* src : sources) {
        for (auto& [dstId, entry] : _wayPointMap.at(src->GetId())) {
            // Writes only to the rows of this task's own sources, which no other task touches, as
            // the shares do not overlap.
            entry = FindFirstHop(*searcher, *src, _wayPoints.at(dstId));
        }
    }
}

const FirstWayPointAndDistance* WayPointManager::FindEntry(WayPointId src, WayPointId dst) const {
    const auto row = _wayPointMap.find(src);
    if (row == _wayPointMap.end()) {
        return nullptr;
    }
    const auto entry = row->second.find(dst);
    return entry != row->second.end() ? &entry->second : nullptr;
}

bool WayPointManager::FindPath(WayPointId srcWayPointId, WayPointId dstWayPointId,
                               std::vector<IWayPoint*>& path) {
    // A loaded map can lead in a circle; no true path has more hops than there are way points.
    WayPointId current = srcWayPointId;
    for (int hops = 0; hops < GetCount(); ++hops) {
        const FirstWayPointAndDistance* entry = FindEntry(current, dstWayPointId);
        // Nothing is found for first hop 0, nor for a way point removed since the table was made.
        // Both end the path with false.
        IWayPoint* const next = entry ? GetWayPoint(entry->FirstWayPoint) : nullptr;
        if (!next) {
            return false;
        }
        // If the table leads from 1 to 4 over 2 and 3, the path receives 2, 3 and 4. From a way
        // point to itself, a generated table gives that way point as the only hop.
        path.push_back(next);
        current = next->GetId();
        if (current == dstWayPointId) {
            return true;
        }
    }
    return false;
}

float WayPointManager::GetDistance(WayPointId srcWayPointId, WayPointId dstWayPointId) const {
    const FirstWayPointAndDistance* entry = FindEntry(srcWayPointId, dstWayPointId);
    if (!entry) {
        throw KeyNotFoundException(
            Format("The vision map has no entry from {0} to {1}.", srcWayPointId, dstWayPointId));
    }
    // A pair that is listed but has no path gives 0 and does not throw, so 0 alone does not tell
    // that the two are the same.
    return entry->Distance;
}

void WayPointManager::Clear() {
    _wayPoints.clear();
    _wayPointMap.clear();
}

bool WayPointManager::Iterator(FunctionRef<bool(IWayPoint&)> visit) {
    // By id, because the visitor may remove way points.
    for (auto next = _wayPoints.begin(); next != _wayPoints.end();) {
        // Copied before the visit, since the entry may be gone afterwards. The search for the next
        // higher id works either way, and also finds way points that the visitor added with a
        // higher id.
        const WayPointId id = next->first;
        if (!visit(next->second)) {
            return false;
        }
        next = _wayPoints.upper_bound(id);
    }
    return true;
}

auto WayPointManager::SortByDistance(Vector3 position) const -> std::vector<WayPointInfo> {
    std::vector<WayPointInfo> sorted;
    for (const auto& [id, wayPoint] : _wayPoints) {
        sorted.push_back({&wayPoint, Vector3::Distance(position, wayPoint.GetPosition())});
    }
    // The map delivers ascending ids, and a stable sort keeps that order among equal distances, so
    // the result is repeatable.
    std::ranges::stable_sort(sorted, {}, &WayPointInfo::Distance);
    return sorted;
}

int WayPointManager::FindNearestWayPoint(Vector3 position, const INavigationDetector& detector,
                                         std::vector<WayPointId>& wayPointIds, int maxCount) const {
    wayPointIds.clear();
    for (const WayPointInfo& candidate : SortByDistance(position)) {
        if (std::ssize(wayPointIds) >= maxCount) {
            break;
        }
        // Sight is tested from the nearest outwards and only until the list is full, which spares
        // the tests for distant way points. Unlike AddNearestWayPointTo, this does not ask the
        // block manager.
        if (detector.CanSee(position, candidate.WayPoint->GetPosition())) {
            wayPointIds.push_back(candidate.WayPoint->GetId());
        }
    }
    return static_cast<int>(wayPointIds.size());
}

void WayPointManager::AddNearestWayPointTo(IPlotInfo& plotInfo, const INavigationDetector& detector,
                                           const IBlockManager& blockManager,
                                           float nearestWayPointRange) const {
    std::vector<WayPointId>& ids = plotInfo.GetNearestWayPointIndexes();
    std::vector<WayPointInfo> candidates = SortByDistance(plotInfo.GetPosition());
    std::erase_if(candidates, [&](const WayPointInfo& candidate) {
        return !IsReachable(plotInfo.GetPosition(), candidate.WayPoint->GetPosition(), detector,
                            blockManager) ||
               std::ranges::count(ids, candidate.WayPoint->GetId()) > 0;
    });

    // Erasing kept the order by distance, so those within range are the first ones and their
    // number is enough to select them. With distances 3, 7 and 12 and a range of 8, the first two
    // are added, even beyond five listed ids.
    std::ptrdiff_t count = std::ranges::count_if(candidates, [&](const WayPointInfo& candidate) {
        return candidate.Distance <= nearestWayPointRange;
    });
    if (count == 0) {
        // With three ids listed and four candidates, all out of range, min(5 - 3, 4) adds two. A
        // list that already holds five or more gives zero or less, and the loop adds nothing.
        count = std::min(IPlotInfoManager::MaxNearestWayPoint - std::ssize(ids),
                         std::ssize(candidates));
    }
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        ids.push_back(candidates[i].WayPoint->GetId());
    }
}

void WayPointManager::SaveToStream(MemoryStream& stream) const {
    // Each list is preceded by its length, which the loaders use to know where it ends.
    MapStream::WriteCount(stream, _wayPoints.size());
    for (const auto& [id, wayPoint] : _wayPoints) {
        wayPoint.SaveToStream(stream);
    }
    MapStream::WriteCount(stream, _wayPointMap.size());
    for (const auto& [srcId, row] : _wayPointMap) {
        stream.WriteLittleEndian(srcId);
        MapStream::WriteCount(stream, row.size());
        for (const auto& [dstId, entry] : row) {
            stream.WriteLittleEndian(dstId);
            stream.WriteLittleEndian(entry.FirstWayPoint);
            stream.WriteLittleEndian(entry.Distance);
        }
    }
}

void WayPointManager::LoadFromStream(MemoryStream& stream) {
    OnBeforeLoadWayPoint(*this);
    Clear();
    LoadWayPoints(stream);
    LoadVisionMap(stream);
    // Must follow the vision map, because the seed is taken from its last row.
    InitSeedId();
    OnAfterLoadWayPoint(*this);
}

void WayPointManager::LoadWayPoints(MemoryStream& stream) {
    for (int left = MapStream::ReadCount(stream); left > 0; --left) {
        // A fresh object each time, because loading appends to the visible ids. Its id is known
        // only after reading, so the place in the map is claimed afterwards.
        WayPoint wayPoint;
        wayPoint.LoadFromStream(stream);
        WayPoint& place = AddLoaded(_wayPoints, wayPoint.GetId());
        place = std::move(wayPoint);
    }
}

void WayPointManager::LoadVisionMap(MemoryStream& stream) {
    for (int rowsLeft = MapStream::ReadCount(stream); rowsLeft > 0; --rowsLeft) {
        VisionRow& row = AddLoaded(_wayPointMap, stream.ReadLittleEndian<WayPointId>());
        for (int left = MapStream::ReadCount(stream); left > 0; --left) {
            const auto dstId = stream.ReadLittleEndian<WayPointId>();
            const auto firstId = stream.ReadLittleEndian<WayPointId>();
            const float distance = MapStream::ReadFloat(stream);
            if (distance < 0.0f) {
                throw InvalidDataException("The vision map holds a negative distance.");
            }
            // The first hop is not compared with the loaded way points here; FindPath copes with
            // one that does not exist.
            AddLoaded(row, dstId) = {firstId, distance};
        }
    }
}

} // namespace Wallkeep::AppCore
