/*
 * Files actors in a grid by position, and within a cell by define name. Adding makes a cell's
 * dictionary when it is first needed; removing and looking up share `FindCellActors`, which gives
 * null for a cell without one.
 */
#include "fight_core/actors/static_actor_manager.h"

#include "fight_core/actors/actor.h"

namespace Wallkeep::AppCore {

bool StaticActorManager::AddActor(Actor* actor) {
    if (!actor || _spaceGrid.GetCellCount() == 0) {
        return false;
    }
    // The position at this moment decides the cell. An actor that moves to another cell afterwards
    // stays filed under this one, and is found and removed by a position in here.
    const Point2 index = _spaceGrid.GetCellIndex(actor->GetNode().GetPosition());
    std::unique_ptr<CellActors>& actors = _spaceGrid.GetCell(index).UserData;
    if (!actors) {
        actors = std::make_unique<CellActors>();
    }
    actors->Set(actor->GetDefine().Name, actor);
    return true;
}

bool StaticActorManager::RemoveActor(std::string_view defineName, Vector3 position) {
    CellActors* const actors = FindCellActors(position);
    return actors && actors->Take(defineName).has_value();
}

Actor* StaticActorManager::TryGetActor(std::string_view defineName, Vector3 position) const {
    const CellActors* const actors = FindCellActors(position);
    Actor* const actor = actors ? actors->GetValueOrDefault(defineName).Get() : nullptr;
    return actor && !actor->IsDestructionAnnounced() ? actor : nullptr;
}

StaticActorManager::CellActors* StaticActorManager::FindCellActors(Vector3 position) const {
    if (_spaceGrid.GetCellCount() == 0) {
        return nullptr;
    }
    return _spaceGrid.GetCell(_spaceGrid.GetCellIndex(position)).UserData.get();
}

} // namespace Wallkeep::AppCore
