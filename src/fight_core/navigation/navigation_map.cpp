/*
 * Owns the navigation map of a scene, makes it from the component's settings and draws it for
 * inspection. GetNavigation is the common way in: starting, drawing and Generate all go through
 * it, so whichever comes first creates the map. Generation copies the layers to the detector,
 * fills the grid and then marks the map as built. The drawing methods read the generated cells and
 * way points but take sizes and colours from the current settings.
 */
#include "fight_core/navigation/navigation_map.h"

#include "fight_core/controllers/fight_controller.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/grids/grid_gizmos.h"
#include "fight_core/navigation/block_manager.h"
#include "fight_core/navigation/navigation.h"
#include "fight_core/navigation/way_point_manager.h"
#include "platform/engine/gizmos.h"
#include "platform/engine/log.h"

namespace Wallkeep::AppCore {

// _navigation is left out, as it is made on demand and not set in a scene.
void NavigationMap::DescribeFields(FieldTable<NavigationMap>& fields) {
    WALLKEEP_FIELD(fields, _min);
    WALLKEEP_FIELD(fields, _max);
    WALLKEEP_FIELD(fields, _step);
    WALLKEEP_FIELD(fields, _wayPointNear);
    WALLKEEP_FIELD(fields, _nearestWayPointRange);
    WALLKEEP_FIELD(fields, _terrainLayer);
    WALLKEEP_FIELD(fields, _staticBlockLayer);
    WALLKEEP_FIELD(fields, _sightStaticBlockLayer);
    WALLKEEP_FIELD(fields, _suspensionHeight);
    WALLKEEP_FIELD(fields, _dyBlockCount);
    WALLKEEP_FIELD(fields, _gridColor);
    WALLKEEP_FIELD(fields, _staticBlockColor);
    WALLKEEP_FIELD(fields, _wayPointColor);
    WALLKEEP_FIELD(fields, _wayPointVisionColor);
    WALLKEEP_FIELD(fields, _dyBlockColor);
    WALLKEEP_FIELD(fields, _isShowAll);
    WALLKEEP_FIELD(fields, _isShowGrid);
    WALLKEEP_FIELD(fields, _isShowStaticBlocks);
    WALLKEEP_FIELD(fields, _isShowWayPoints);
    WALLKEEP_FIELD(fields, _isShowDyBlocks);
    WALLKEEP_FIELD(fields, _pathColor);
    WALLKEEP_FIELD(fields, _isShowPath);
}

INavigation& NavigationMap::GetNavigation() {
    if (!_navigation) {
        // Must be assigned before Generate is called, because Generate calls back here while the
        // pointer is null and the two would recurse without end. Starting from Generate, the calls
        // run Generate, GetNavigation, Generate; only the inner one does the work.
        _navigation = NavigationFactory::CreateNavgation();
        Generate();
    }
    return *_navigation;
}

void NavigationMap::Generate() {
    // A new map is generated as it is made.
    if (!_navigation) {
        GetNavigation();
        return;
    }
    INavigation& navigation = *_navigation;
    // The grid is generated by probing through the detector, so its layers have to be in place
    // before GenWayPoint.
    SetupDetector(navigation.GetDetector());
    // Until BuildNavigationMap has run, a new map refuses path queries, so returning here leaves
    // it unusable for them. The messages speak of way points, although this step fills the grid.
    if (!navigation.GenWayPoint(_min, _max, _step, _wayPointNear, _nearestWayPointRange)) {
        Engine::Log::Info("生成路点失败");
        return;
    }
    Engine::Log::Info("生成路点成功");
    Engine::Log::Info(navigation.BuildNavigationMap() ? "构建导航图成功" : "构建导航图失败");
}

void NavigationMap::SetupDetector(INavigationDetector& detector) const {
    detector.StaticBlockLayer = _staticBlockLayer;
    detector.TerrainLayer = _terrainLayer;
    detector.SightStaticBlockLayer = _sightStaticBlockLayer;
}

void NavigationMap::DoStart() {
    // Makes sure that the map exists and is generated before the fight controller receives the
    // pointer.
    GetNavigation();
    FightCoreHelper::GetFightController().SetNavigation(_navigation);
}

void NavigationMap::DoDestroy() {
    if (_navigation) {
        Engine::Log::Info("导航结束");
        // The map is emptied and not just released, because the pointer is shared: anyone still
        // holding it finds a map without cells, though IsGenerated stays true.
        _navigation->Dispose();
        _navigation = nullptr;
    }
}

void NavigationMap::DoDrawGizmos() {
    if (!_isShowAll) {
        return;
    }
    if (_isShowGrid) {
        // Called only to have the map made. The lines come from the settings, so after a change of
        // bounds or step they can differ from the generated cells until Generate runs again.
        GetNavigation();
        GridGizmos::DrawLines(_min, _max, _step, static_cast<float>(_suspensionHeight), _gridColor);
    }
    if (_isShowStaticBlocks) {
        DrawStaticBlocks();
    }
    if (_isShowWayPoints) {
        DrawWayPoints();
    }
    if (_isShowDyBlocks) {
        DrawDyBlocks();
    }
}

void NavigationMap::DrawStaticBlocks() {
    GetNavigation().GetPlotInfoManager().ForeachPlot([&](const IPlotInfo& plot) {
        if (plot.IsStaticBlock()) {
            GridGizmos::DrawCell(plot.GetPosition(), _step, _staticBlockColor);
        }
    });
}

void NavigationMap::DrawWayPoints() {
    Engine::Gizmos& gizmos = Engine::Gizmos::Instance();
    IWayPointManager& wayPoints = GetNavigation().GetWayPointManager();
    wayPoints.Iterator([&](const IWayPoint& wayPoint) {
        gizmos.DrawBox(wayPoint.GetPosition(), Vector3::One, _wayPointColor);
        for (int i = 0; i < wayPoint.GetVisionCount(); ++i) {
            // A vision list may name a way point that no longer exists; the lookup then gives null
            // and no line is drawn. Two way points that see each other get the line twice, once
            // from each side.
            if (const IWayPoint* seen = wayPoints.GetWayPoint(wayPoint.GetVisionWayPointId(i))) {
                gizmos.DrawLine(wayPoint.GetPosition(), seen->GetPosition(), _wayPointVisionColor);
            }
        }
        return true;
    });
}

void NavigationMap::DrawDyBlocks() {
    const IBlockManager& blocks = GetNavigation().GetBlockManager();
    GetNavigation().GetPlotInfoManager().ForeachPlot([&](const IPlotInfo& plot) {
        // Static blocks are left to DrawStaticBlocks. With _dyBlockCount at 2, a cell with one
        // dynamic block stays undrawn and one with two is drawn; at 0, every cell that is not
        // static is drawn.
        if (!plot.IsStaticBlock() &&
            blocks.GetDynamicCount(plot.GetX(), plot.GetY()) >= _dyBlockCount) {
            GridGizmos::DrawCell(plot.GetPosition(), _step, _dyBlockColor);
        }
    });
}

} // namespace Wallkeep::AppCore
