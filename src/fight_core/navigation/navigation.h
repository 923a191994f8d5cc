#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "fight_core/navigation/plot_info_manager.h"

namespace Wallkeep::AppCore {

class IBlockManager;
class IWayPointManager;

/// The navigation map of a battle scene: its grid, way points and blocks. A fight asks only the
/// grid. Main thread only.
///
/// It is saved as one GZip stream. Loading ignores a stream of another version, and throws
/// `InvalidDataException` for a damaged one, keeping what it had read by then.
class INavigation : public IStreamPersistAble {
public:
    Event<INavigation&> OnAfterBuildNavigationMap;

    /// Whether the map has been built. `Dispose` does not take that back.
    virtual bool IsGenerated() const = 0;

    /// Appends the way points to pass, and then `dstPos`.
    virtual bool FindPathWithWayPoint(Vector3 srcPos, Vector3 dstPos,
                                      std::vector<Vector3>& path) = 0;
    /// Appends cell centres, from the destination back to the source. The search stays within
    /// `validCellCount` cells of the source.
    virtual bool FindPathWithAStar(Vector3 srcPos, Vector3 dstPos, std::vector<Vector3>& path,
                                   int validCellCount) = 0;

    virtual IPlotInfoManager& GetPlotInfoManager() = 0;
    virtual IWayPointManager& GetWayPointManager() = 0;
    virtual INavigationDetector& GetDetector() = 0;
    virtual IBlockManager& GetBlockManager() = 0;

    /// Generates the grid, without dynamic blocks. Despite the name it places no way point: it
    /// drops those there are, and ignores the last two arguments.
    virtual bool GenWayPoint(Vector2 min, Vector2 max, Vector2 step, int wayPointNear,
                             float nearestWayPointRange) = 0;
    virtual bool BuildNavigationMap() = 0;

    /// Empties the map, which can then be generated again.
    virtual void Dispose() = 0;
};

class Navigation final : public INavigation {
public:
    static constexpr int Version = 3;

    explicit Navigation(
        std::unique_ptr<INavigationDetector> detector = std::make_unique<NavigationDetector>());
    ~Navigation() override;

    bool IsGenerated() const override { return _generated; }

    bool FindPathWithWayPoint(Vector3 srcPos, Vector3 dstPos, std::vector<Vector3>& path) override;
    bool FindPathWithAStar(Vector3 srcPos, Vector3 dstPos, std::vector<Vector3>& path,
                           int validCellCount) override;

    IPlotInfoManager& GetPlotInfoManager() override { return _plotInfoManager; }
    IWayPointManager& GetWayPointManager() override { return *_wayPointManager; }
    INavigationDetector& GetDetector() override { return *_detector; }
    IBlockManager& GetBlockManager() override { return *_blockManager; }

    bool GenWayPoint(Vector2 min, Vector2 max, Vector2 step, int wayPointNear,
                     float nearestWayPointRange) override;
    bool BuildNavigationMap() override;
    void Dispose() override;

    /// Removes the way points that see no other, also from the cells' lists.
    void RemoveIsolatedWayPoints();
    static bool FindWayPoiint(const std::vector<WayPointId>& wayPointIds, WayPointId id);

    void SaveToStream(MemoryStream& stream) const override;
    void LoadFromStream(MemoryStream& stream) override;

private:
    bool AppendWayPoints(Vector3 srcPos, Vector3 dstPos, std::vector<Vector3>& path);

    const std::unique_ptr<IWayPointManager> _wayPointManager;
    PlotInfoManager _plotInfoManager;
    const std::unique_ptr<INavigationDetector> _detector;
    const std::unique_ptr<IBlockManager> _blockManager;
    bool _generated = false;
};

namespace NavigationFactory {

std::shared_ptr<INavigation> CreateNavgation();

} // namespace NavigationFactory

} // namespace Wallkeep::AppCore
