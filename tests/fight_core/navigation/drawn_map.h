#pragma once

#include <string>
#include <vector>

#include "fight_core/navigation/block_manager.h"
#include "fight_core/navigation/navigation.h"
#include "fight_core/navigation/way_point_manager.h"

namespace Wallkeep::AppCore {

/// The centre of a cell of a `DrawnMap`.
inline Vector3 CellCenter(int x, int y, float height = 0.0f) {
    return {static_cast<float>(x) + 0.5f, height, static_cast<float>(y) + 0.5f};
}

/// A built map of unit cells, one text for each row from z = 0 on: '#' is a wall, and a digit is
/// ground of that many times 4 in height.
class DrawnMap {
    class Detector final : public INavigationDetector {
    public:
        explicit Detector(std::vector<std::string> rows) : _rows(std::move(rows)) {}

        CheckPlotResult CheckPlot(float x, float z, float, float) const override {
            const char cell = _rows.at(TruncateToInt(z)).at(TruncateToInt(x));
            return {.Block = cell == '#',
                    .Height = cell >= '0' ? 4.0f * static_cast<float>(cell - '0') : 0.0f};
        }

        bool CanSee(Vector3 src, Vector3 dst) const override {
            for (float t = 0.0f; t <= 1.0f; t += 1.0f / 128.0f) {
                const Vector3 point = Vector3::Lerp(src, dst, t);
                if (CheckPlot(point.X, point.Z, 0.0f, 0.0f).Block) {
                    return false;
                }
            }
            return true;
        }

    private:
        std::vector<std::string> _rows;
    };

public:
    DrawnMap(std::initializer_list<std::string> rows) : Map(std::make_unique<Detector>(rows)) {
        const Vector2 size(static_cast<float>(rows.begin()->size()),
                           static_cast<float>(rows.size()));
        Map.GenWayPoint({}, size, Vector2::One, 1, 40.0f);
        Map.BuildNavigationMap();
    }

    /// Adds way points, and makes the vision map and the cells' lists.
    void Route(const std::vector<Point2>& cells) {
        for (const Point2 cell : cells) {
            WayPoints.AddWayPoint(CellCenter(cell.X, cell.Y));
        }
        WayPoints.GenVisionMap(Map, Map.GetDetector());
        Grid.FindNearestWayPoint(Map, Map.GetDetector());
    }

    Navigation Map;
    IPlotInfoManager& Grid = Map.GetPlotInfoManager();
    IBlockManager& Blocks = Map.GetBlockManager();
    IWayPointManager& WayPoints = Map.GetWayPointManager();
};

} // namespace Wallkeep::AppCore
