#pragma once

#include <map>
#include <optional>
#include <span>
#include <vector>

#include "base/event.h"
#include "base/function_ref.h"
#include "fight_core/fwd.h"
#include "fight_core/navigation/navigation_detector.h"
#include "fight_core/navigation/way_point.h"

namespace Wallkeep::AppCore {

class IBlockManager;

/// One entry of the vision map. Both fields are 0 when no path is known.
struct FirstWayPointAndDistance {
    WayPointId FirstWayPoint = 0;
    float Distance = 0.0f;
};

/// The way points, and their vision map: for every pair, the first hop of a shortest path and its
/// length. Nothing refreshes that map when way points come, go or move. A way point keeps its
/// address until it is removed.
class IWayPointManager : public IStreamPersistAble {
public:
    Event<IWayPointManager&, IWayPoint&> OnAfterAddWayPoint;
    /// The way point is no longer listed by then, but is still readable.
    Event<IWayPointManager&, IWayPoint&> OnBeforeRemoveWayPoint;
    Event<IWayPointManager&> OnBeforeLoadWayPoint;
    Event<IWayPointManager&> OnAfterLoadWayPoint;

    virtual int GetCount() const = 0;
    /// Null for an unknown id.
    virtual IWayPoint* GetWayPoint(WayPointId id) = 0;
    /// Null once the ids have run out.
    virtual IWayPoint* AddWayPoint(Vector3 position) = 0;
    /// Other way points, the vision map and the cells keep the id.
    virtual void RemoveWayPoint(WayPointId id) = 0;

    /// Finds out who sees whom, and then the shortest paths, on several threads.
    virtual void GenVisionMap(INavigation& navigation, const INavigationDetector& detector) = 0;
    /// Appends the hops after the source. On false, those found so far stay.
    virtual bool FindPath(WayPointId srcWayPointId, WayPointId dstWayPointId,
                          std::vector<IWayPoint*>& path) = 0;
    /// Throws `KeyNotFoundException` for a pair that the vision map lacks.
    virtual float GetDistance(WayPointId srcWayPointId, WayPointId dstWayPointId) const = 0;

    /// Ids go on from where they were.
    virtual void Clear() = 0;
    /// In ascending id. False when the visitor stopped it.
    virtual bool Iterator(FunctionRef<bool(IWayPoint&)> visit) = 0;

    /// Replaces `wayPointIds` by the nearest way points in sight, and returns their number.
    virtual int FindNearestWayPoint(Vector3 position, const INavigationDetector& detector,
                                    std::vector<WayPointId>& wayPointIds, int maxCount) const = 0;
    /// Of the way points that the cell reaches in a straight line and does not list yet, adds all
    /// that are within the range. Without any, the nearest fill the list up to five.
    virtual void AddNearestWayPointTo(IPlotInfo& plotInfo, const INavigationDetector& detector,
                                      const IBlockManager& blockManager,
                                      float nearestWayPointRange) const = 0;
};

class WayPointManager final : public IWayPointManager {
public:
    static constexpr int WayPointTaskCount = 16;

    int GetCount() const override { return static_cast<int>(_wayPoints.size()); }
    IWayPoint* GetWayPoint(WayPointId id) override;
    IWayPoint* AddWayPoint(Vector3 position) override;
    void RemoveWayPoint(WayPointId id) override;

    /// Takes the next id that is not in use.
    std::optional<WayPointId> GetNewWaypPointId();
    /// Makes ids go on from the last row of the vision map, or from the start without one.
    void InitSeedId();

    void GenVisionMap(INavigation& navigation, const INavigationDetector& detector) override;
    bool FindPath(WayPointId srcWayPointId, WayPointId dstWayPointId,
                  std::vector<IWayPoint*>& path) override;
    float GetDistance(WayPointId srcWayPointId, WayPointId dstWayPointId) const override;

    void Clear() override;
    bool Iterator(FunctionRef<bool(IWayPoint&)> visit) override;

    int FindNearestWayPoint(Vector3 position, const INavigationDetector& detector,
                            std::vector<WayPointId>& wayPointIds, int maxCount) const override;
    void AddNearestWayPointTo(IPlotInfo& plotInfo, const INavigationDetector& detector,
                              const IBlockManager& blockManager,
                              float nearestWayPointRange) const override;

    void SaveToStream(MemoryStream& stream) const override;
    void LoadFromStream(MemoryStream& stream) override;

private:
    using VisionRow = std::map<WayPointId, FirstWayPointAndDistance>;

    struct WayPointInfo {
        const IWayPoint* WayPoint = nullptr;
        float Distance = 0.0f;
    };

    const FirstWayPointAndDistance* FindEntry(WayPointId src, WayPointId dst) const;
    /// Nearest first, and ascending id among equals.
    std::vector<WayPointInfo> SortByDistance(Vector3 position) const;

    void FillRowsInParallel(INavigation& navigation, std::span<IWayPoint* const> wayPoints);
    void FillRows(INavigation& navigation, std::span<IWayPoint* const> sources);

    void LoadWayPoints(MemoryStream& stream);
    void LoadVisionMap(MemoryStream& stream);

    std::map<WayPointId, WayPoint> _wayPoints;
    std::map<WayPointId, VisionRow> _wayPointMap;
    WayPointId _seedId = 0;
};

} // namespace Wallkeep::AppCore
