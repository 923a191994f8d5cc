/*
 * Builds, queries, saves and loads the grid of cells that navigation works on. Generation lays out
 * the cells and asks the detector about each one; loading rebuilds the same layout from the saved
 * bounds and step, then fills it record by record. The queries turn a world position into a cell
 * index, with world Z as the grid's second axis, and look around it ring by ring through visitors
 * that return false to stop the walk. They share one grid, so it must be generated or loaded
 * before they can find a cell.
 */
#include "fight_core/navigation/plot_info_manager.h"

#include <algorithm>

#include "base/format.h"
#include "fight_core/grids/map_stream.h"
#include "fight_core/navigation/navigation.h"
#include "fight_core/navigation/way_point_manager.h"

namespace Wallkeep::AppCore {

namespace {

constexpr int AroundRings = 4;
constexpr int NearestFreeRings = 9;

bool HasBlockedQuarter(const INavigationDetector& detector, Vector2 center, Vector2 step) {
    // Each probe covers half the step in both directions, so a 2 by 2 cell is asked about in 1 by
    // 1 boxes. The first blocked quarter ends the search.
    return std::ranges::any_of(GetQuarterCenters(center, step), [&](Vector2 quarter) {
        return detector.CheckPlot(quarter.X, quarter.Y, step.X / 2.0f, step.Y / 2.0f).Block;
    });
}

} // namespace

void PlotInfoManager::GenPlotInfo(Vector2 min, Vector2 max, Vector2 step,
                                  const INavigationDetector& detector) {
    _spaceGrid.GenGrid(min, max, step);
    int id = 0;
    for (Cell& cell : _spaceGrid.GetCells()) {
        const Vector2 center = cell.Center;
        const CheckPlotResult whole = detector.CheckPlot(center.X, center.Y, step.X, step.Y);
        // The quarters are probed only when the whole cell comes back free, and a single blocked
        // one then blocks the entire cell. Height and plot type still come from the whole cell.
        const bool block = whole.Block || HasBlockedQuarter(detector, center, step);
        // Ids start at 1 and follow the order of GetCells, the numbering that LoadFromStream
        // insists on.
        cell.UserData = PlotInfo(++id, {center.X, whole.Height, center.Y}, block, whole.PlotType,
                                 cell.X, cell.Y);
    }
}

int PlotInfoManager::GetCellCount(Vector3 pos, float radius) const {
    const Point2 low = GetCellIndex({pos.X - radius, 0.0f, pos.Z - radius});
    const Point2 high = GetCellIndex({pos.X + radius, 0.0f, pos.Z + radius});
    // Both corner cells belong to the square, hence the + 1: indexes (2, 3) to (4, 5) give 3 * 3 =
    // 9 cells. Outside the grid the corners snap to the nearest cell, so only cells that exist are
    // counted there.
    return (high.X - low.X + 1) * (high.Y - low.Y + 1);
}

Vector3 PlotInfoManager::ClampPosition(Vector3 position, bool forceHeight) const {
    const Vector2 low = GetMin() + GetStep();
    const Vector2 high = GetMax() - GetStep();
    // With bounds 0 to 100 and a step of 2, an X of -5 becomes 2 and one of 99.5 becomes 98. The
    // height is looked up afterwards, because it must be that of the cell the clamped position
    // ends up in.
    position.X = Clamp(position.X, low.X, high.X);
    position.Z = Clamp(position.Z, low.Y, high.Y);
    if (forceHeight && IsValid(position)) {
        position.Y = _spaceGrid.GetCell(GetCellIndex(position)).UserData.GetPosition().Y;
    }
    return position;
}

IPlotInfo* PlotInfoManager::GetPlotInfo(int x, int y) {
    return _spaceGrid.IsValid(x, y) ? &_spaceGrid.GetCell(x, y).UserData : nullptr;
}

IPlotInfo* PlotInfoManager::GetPlotInfo(Vector3 pos) {
    // GetCellIndex would turn an outside position into the nearest cell, so IsValid has to be
    // asked first to get null there.
    return IsValid(pos) ? &_spaceGrid.GetCell(GetCellIndex(pos)).UserData : nullptr;
}

IPlotInfo* PlotInfoManager::GetNearestPlotInfo(Vector3 position, bool includeStaticBlock) {
    IPlotInfo* found = nullptr;
    const auto look = [&](IPlotInfo& plot) {
        // Leaves null behind for each rejected cell, so a walk that runs out of rings returns
        // null. With includeStaticBlock the very first cell is accepted and the walk ends at once.
        found = includeStaticBlock || !plot.IsStaticBlock() ? &plot : nullptr;
        return !found;
    };
    IteratorNear(look, position, NearestFreeRings);
    return found;
}

IPlotInfo* PlotInfoManager::GetNearestPlotToDst(Vector3 center, Vector3 dst, int initCount,
                                                int farCount) {
    const Point2 start = GetCellIndex(center);
    IPlotInfo* const own = GetPlotInfo(start.X, start.Y);
    // The index is already snapped to the grid, so a null cell here means that the grid has no
    // cells at all.
    if (!own || !own->IsStaticBlock()) {
        return own;
    }

    IPlotInfo* nearest = nullptr;
    float nearestDistance = 0.0f;
    const auto consider = [&](const Cell& cell) {
        const float distance = Vector3::Distance(cell.UserData.GetPosition(), dst);
        // The strict comparison keeps the cell visited first when two are equally far from dst.
        // The visitor never stops, since a later cell of the same ring may be nearer.
        if (!cell.UserData.IsStaticBlock() && (!nearest || distance < nearestDistance)) {
            nearest = GetPlotInfo(cell.X, cell.Y);
            nearestDistance = distance;
        }
        return true;
    };
    // Summed in 64 bits, because two large counts would overflow an int. The cap costs no cell: in
    // a grid of 10 by 6, no cell is more than 9 rings away from another.
    const std::int64_t endRing = std::min<std::int64_t>(std::int64_t{initCount} + farCount,
                                                        std::max(GetXCount(), GetYCount()));
    // An initCount of 1 and a farCount of 3 search rings 1, 2 and 3. A ring is always finished
    // before the next is tried, so a free cell in ring 1 wins even if one in ring 2 is nearer to
    // dst.
    for (int ring = std::max(initCount, 0); ring < endRing && !nearest; ++ring) {
        _spaceGrid.IteratorNear(consider, start, ring, ring);
    }
    return nearest;
}

int PlotInfoManager::GetStaticBlockCountAround(int x, int y) const {
    return CountStaticBlocks({x, y}, AroundRings);
}

bool PlotInfoManager::HasWayPointAround(int x, int y) const {
    const auto isUnarrived = [](const Cell& cell) { return cell.UserData.IsUnarrived(); };
    // The walk goes on while cells list no way point, so a walk cut short means that one was
    // found. An index outside the grid gives false.
    return _spaceGrid.IsValid(x, y) && !_spaceGrid.IteratorNear(isUnarrived, {x, y}, AroundRings);
}

bool PlotInfoManager::CanBeWayPoint(int x, int y, int wayPointNear) const {
    // With one ring, a cell diagonally off the corner of a wall counts one blocked cell, while a
    // cell beside the middle of a straight wall counts three. This picks out the corners that
    // paths bend around.
    return CountStaticBlocks({x, y}, wayPointNear) == 1;
}

int PlotInfoManager::CountStaticBlocks(Point2 center, int near) const {
    int count = 0;
    const auto add = [&](const Cell& cell) {
        count += cell.UserData.IsStaticBlock() ? 1 : 0;
        return true;
    };
    _spaceGrid.IteratorNear(add, center, near);
    return count;
}

void PlotInfoManager::FindNearestWayPoint(INavigation& navigation,
                                          const INavigationDetector& detector) {
    ForeachPlot([&](IPlotInfo& plot) {
        // Cells that list a way point already are left alone, so running this again only fills the
        // gaps.
        if (!plot.IsStaticBlock() && plot.IsUnarrived()) {
            navigation.GetWayPointManager().FindNearestWayPoint(
                plot.GetPosition(), detector, plot.GetNearestWayPointIndexes(), MaxNearestWayPoint);
        }
    });
}

bool PlotInfoManager::IteratorNear(PlotVisitor visit, Vector3 pos, int near) {
    // The grid hands out const cells here, so the visitor gets its changeable cell through a
    // second lookup by index.
    const auto unpack = [&](const Cell& cell) { return visit(*GetPlotInfo(cell.X, cell.Y)); };
    return _spaceGrid.IteratorNear(unpack, GetCellIndex(pos), near);
}

void PlotInfoManager::ForeachPlot(FunctionRef<void(IPlotInfo&)> visit) {
    for (Cell& cell : _spaceGrid.GetCells()) {
        visit(cell.UserData);
    }
}

void PlotInfoManager::SaveToStream(MemoryStream& stream) const {
    // Axis by axis, where the sight map goes corner by corner.
    MapStream::WriteVector2(stream, {GetMin().X, GetMax().X});
    MapStream::WriteVector2(stream, {GetMin().Y, GetMax().Y});
    MapStream::WriteVector2(stream, GetStep());
    // No cell count is written: the loader derives the cells from the bounds and the step, and
    // expects one record for each in this same order.
    for (const Cell& cell : _spaceGrid.GetCells()) {
        cell.UserData.SaveToStream(stream);
    }
}

void PlotInfoManager::LoadFromStream(MemoryStream& stream) {
    Clear();
    const auto [minX, maxX] = MapStream::ReadVector2(stream);
    const auto [minY, maxY] = MapStream::ReadVector2(stream);
    const Vector2 step = MapStream::ReadVector2(stream);
    MapStream::CheckGrid(stream, {minX, minY}, {maxX, maxY}, step, PlotInfo::MinRecordSize);
    _spaceGrid.GenGrid({minX, minY}, {maxX, maxY}, step);
    int id = 0;
    for (Cell& cell : _spaceGrid.GetCells()) {
        PlotInfo plot;
        plot.LoadFromStream(stream);
        // Callers read a cell's index from its record, as the way points do for their nearest
        // cell, so it must match the place in the grid where the record is stored.
        if (plot.GetX() != cell.X || plot.GetY() != cell.Y) {
            throw InvalidDataException(
                Format("The map holds cell ({0}, {1}) in place of ({2}, {3}).", plot.GetX(),
                       plot.GetY(), cell.X, cell.Y));
        }
        // Path searches tell cells apart by id, so each must have the one that generation gives.
        if (plot.GetId() != ++id) {
            throw InvalidDataException(
                Format("The map gives cell ({0}, {1}) the id {2} in place of {3}.", cell.X, cell.Y,
                       plot.GetId(), id));
        }
        cell.UserData = std::move(plot);
    }
}

} // namespace Wallkeep::AppCore
