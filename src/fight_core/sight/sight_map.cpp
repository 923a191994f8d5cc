/*
 * Builds the fog of war from a scene component's settings and draws it for debugging. The first
 * request, whether from the start, a caller or the gizmo drawing, makes the manager, and later
 * ones share it. Starting hands it to the fight controller and waits for the frame manager's event
 * to launch the updater.
 */
#include "fight_core/sight/sight_map.h"

#include "fight_core/controllers/fight_controller.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "fight_core/grids/grid_gizmos.h"
#include "fight_core/sight/sight_manager.h"

namespace Wallkeep::AppCore {

void SightMap::DescribeFields(FieldTable<SightMap>& fields) {
    WALLKEEP_FIELD(fields, _min);
    WALLKEEP_FIELD(fields, _max);
    WALLKEEP_FIELD(fields, _step);
    WALLKEEP_FIELD(fields, _unionCount);
    WALLKEEP_FIELD(fields, _sightHeight);
    WALLKEEP_FIELD(fields, _terrainLayer);
    WALLKEEP_FIELD(fields, _sightStaticBlockLayer);
    WALLKEEP_FIELD(fields, _sightBlockLayer);
    WALLKEEP_FIELD(fields, _maxItemCountPerFrame);
    WALLKEEP_FIELD(fields, _suspensionHeight);
    WALLKEEP_FIELD(fields, _gridColor);
    WALLKEEP_FIELD(fields, _blockColor);
    WALLKEEP_FIELD(fields, _unionColors);
    WALLKEEP_FIELD(fields, _isShowAll);
    WALLKEEP_FIELD(fields, _isShowGrid);
    WALLKEEP_FIELD(fields, _isShowBlock);
    WALLKEEP_FIELD(fields, _isShowUnions);
}

ISightManager& SightMap::GetSightManager() {
    if (!_sightManager) {
        _sightManager = SightFactory::CreateSightManager();
        // The layers must be set before GenSightInfo, which probes the terrain through this
        // detector. Settings changed later do not reach a manager that is already made.
        ISightDetector& detector = _sightManager->GetDetector();
        detector.TerrainLayer = _terrainLayer;
        detector.SightStaticBlockLayer = _sightStaticBlockLayer;
        detector.SightBlockLayer = _sightBlockLayer;
        _sightManager->SetSightHeight(static_cast<float>(_sightHeight));
        _sightManager->GenSightInfo(_unionCount, _min, _max, _step);
    }
    return *_sightManager;
}

void SightMap::DoStart() {
    GetSightManager();
    FightCoreHelper::GetFightController().SetSightManager(_sightManager);
    LogicFrameManager::Instance().OnBeforeFirstUpdate.Add(Bind<&SightMap::StartUpdater>(this));
}

void SightMap::DoDestroy() {
    LogicFrameManager::Instance().OnBeforeFirstUpdate.Remove(Bind<&SightMap::StartUpdater>(this));
    if (_sightManager) {
        // Dropping the pointer alone would not end the updater, since its coroutine keeps the
        // manager alive.
        _sightManager->Clear();
        _sightManager = nullptr;
    }
}

void SightMap::StartUpdater(LogicFrameManager&) {
    // A handler still runs in the event during which it was removed.
    if (_sightManager && _sightManager->IsGenerated()) {
        // The limit is handed over once, so a later change does not reach the running updater.
        // With 10 it waits after every 11 items.
        LogicCoroutineManager::Instance().StartCoroutine(
            _sightManager->UpdateSight(_maxItemCountPerFrame));
    }
}

void SightMap::DoDrawGizmos() {
    if (!_isShowAll) {
        return;
    }
    if (_isShowGrid) {
        GridGizmos::DrawLines(_min, _max, _step, static_cast<float>(_suspensionHeight), _gridColor);
    }
    if (_isShowBlock) {
        // The lines above need only the settings, but this makes the manager, and so probes the
        // terrain, if nobody has asked for it yet.
        ForeachCell([this](const ISightStaticBlockItem& cell) {
            if (cell.IsStaticBlock()) {
                GridGizmos::DrawCell(cell.GetCenterPos(), _step, _blockColor);
            }
        });
    }
    if (_isShowUnions) {
        ForeachCell(Bind<&SightMap::DrawUnions>(this));
    }
}

void SightMap::ForeachCell(FunctionRef<void(const ISightStaticBlockItem&)> visit) {
    ISightStaticBlockData& cells = GetSightManager().GetSightStaticBlockData();
    for (int x = 0; x < cells.GetXCount(); ++x) {
        for (int y = 0; y < cells.GetYCount(); ++y) {
            // The loops stay inside the counts, so the item is not null.
            visit(*cells.GetStaticBlockItem(Point2{x, y}));
        }
    }
}

void SightMap::DrawUnions(const ISightStaticBlockItem& cell) {
    const ISightManager& sight = GetSightManager();
    // The shorter of the two sets the end: four unions with three colours draw unions 0 to 2. A
    // cell seen by several is drawn once for each.
    for (int unionId = 0; unionId < sight.GetUnionCount() && unionId < std::ssize(_unionColors);
         ++unionId) {
        if (sight.IsVisible(unionId, cell.GetIndex())) {
            GridGizmos::DrawCell(cell.GetCenterPos(), _step, _unionColors[unionId]);
        }
    }
}

} // namespace Wallkeep::AppCore
