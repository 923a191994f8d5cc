#pragma once

#include "base/function_ref.h"
#include "fight_core/fwd.h"
#include "fight_core/grids/space_grid.h"
#include "fight_core/navigation/navigation_detector.h"
#include "fight_core/navigation/plot_info.h"

namespace Wallkeep::AppCore {

/// Is handed the cells of a walk, and returns false to stop it.
using PlotVisitor = FunctionRef<bool(IPlotInfo&)>;

/// The navigation grid: equal cells over the ground, each with its height and whether it is
/// blocked. A cell keeps its address until the grid is cleared, generated or loaded.
class IPlotInfoManager : public IStreamPersistAble {
public:
    static constexpr int MaxNearestWayPoint = 5;

    virtual void GenPlotInfo(Vector2 min, Vector2 max, Vector2 step,
                             const INavigationDetector& detector) = 0;
    virtual void Clear() = 0;

    virtual const Vector2& GetMin() const = 0;
    virtual const Vector2& GetMax() const = 0;
    virtual const Vector2& GetStep() const = 0;
    virtual int GetXCount() const = 0;
    virtual int GetYCount() const = 0;

    /// Indexes are truncated, so the step below the minimum still counts as inside.
    virtual bool IsValid(Vector3 pos) const = 0;
    /// The nearest cell for a position outside the grid, and (-1, -1) without any cell.
    virtual Point2 GetCellIndex(Vector3 pos) const = 0;
    /// The number of cells under the square around `pos`.
    virtual int GetCellCount(Vector3 pos, float radius) const = 0;
    /// Keeps a position one whole cell inside the border; `forceHeight` puts it on the ground.
    virtual Vector3 ClampPosition(Vector3 position, bool forceHeight) const = 0;

    /// Null outside the grid.
    virtual IPlotInfo* GetPlotInfo(int x, int y) = 0;
    virtual IPlotInfo* GetPlotInfo(Vector3 pos) = 0;
    /// The position's cell, or in place of a blocked one the first free cell within nine rings.
    virtual IPlotInfo* GetNearestPlotInfo(Vector3 position, bool includeStaticBlock) = 0;
    /// The cell of `center` if it is free. Else, of `farCount` rings from `initCount` on, takes the
    /// first that has free cells, and of those the one nearest to `dst`.
    virtual IPlotInfo* GetNearestPlotToDst(Vector3 center, Vector3 dst, int initCount,
                                           int farCount) = 0;

    /// Within four rings.
    virtual int GetStaticBlockCountAround(int x, int y) const = 0;
    /// Whether a cell within four rings lists a way point.
    virtual bool HasWayPointAround(int x, int y) const = 0;
    /// Whether exactly one cell within `wayPointNear` rings is blocked.
    virtual bool CanBeWayPoint(int x, int y, int wayPointNear) const = 0;
    /// Gives each free cell that lists no way point its nearest ones.
    virtual void FindNearestWayPoint(INavigation& navigation,
                                     const INavigationDetector& detector) = 0;

    /// Visits the position's cell and `near` rings around it. False when the visitor stopped it.
    virtual bool IteratorNear(PlotVisitor visit, Vector3 pos, int near) = 0;
    /// Visits every cell, column by column.
    virtual void ForeachPlot(FunctionRef<void(IPlotInfo&)> visit) = 0;
};

class PlotInfoManager final : public IPlotInfoManager {
public:
    void GenPlotInfo(Vector2 min, Vector2 max, Vector2 step,
                     const INavigationDetector& detector) override;
    void Clear() override { _spaceGrid.Clear(); }

    const Vector2& GetMin() const override { return _spaceGrid.GetMin(); }
    const Vector2& GetMax() const override { return _spaceGrid.GetMax(); }
    const Vector2& GetStep() const override { return _spaceGrid.GetStep(); }
    int GetXCount() const override { return _spaceGrid.GetXCount(); }
    int GetYCount() const override { return _spaceGrid.GetYCount(); }

    bool IsValid(Vector3 pos) const override { return _spaceGrid.IsValid(pos); }
    Point2 GetCellIndex(Vector3 pos) const override { return _spaceGrid.GetCellIndex(pos); }
    int GetCellCount(Vector3 pos, float radius) const override;
    Vector3 ClampPosition(Vector3 position, bool forceHeight) const override;

    IPlotInfo* GetPlotInfo(int x, int y) override;
    IPlotInfo* GetPlotInfo(Vector3 pos) override;
    IPlotInfo* GetNearestPlotInfo(Vector3 position, bool includeStaticBlock) override;
    IPlotInfo* GetNearestPlotToDst(Vector3 center, Vector3 dst, int initCount,
                                   int farCount) override;

    int GetStaticBlockCountAround(int x, int y) const override;
    bool HasWayPointAround(int x, int y) const override;
    bool CanBeWayPoint(int x, int y, int wayPointNear) const override;
    void FindNearestWayPoint(INavigation& navigation, const INavigationDetector& detector) override;

    bool IteratorNear(PlotVisitor visit, Vector3 pos, int near) override;
    void ForeachPlot(FunctionRef<void(IPlotInfo&)> visit) override;

    void SaveToStream(MemoryStream& stream) const override;
    void LoadFromStream(MemoryStream& stream) override;

private:
    using Cell = SpaceGridCell<PlotInfo>;

    int CountStaticBlocks(Point2 center, int near) const;

    SpaceGrid<PlotInfo> _spaceGrid;
};

} // namespace Wallkeep::AppCore
