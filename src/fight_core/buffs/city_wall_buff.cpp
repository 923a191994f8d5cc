/*
 * Takes the fight's wall, attaches the derived kind to it and routes both endings through
 * `Detach`.
 */
#include "fight_core/buffs/city_wall_buff.h"

#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"

namespace Wallkeep::AppCore {

void CityWallBuff::DoAdded() {
    if (Actor* wall = GetFightController().GetCityWallActor()) {
        _wall = wall;
        Watch(wall->OnDestroy, [this](Actor&) { Detach(); });
        DoAttach(*wall);
    }
}

void CityWallBuff::DoRemoved() {
    Detach();
}

void CityWallBuff::Detach() {
    StopWatching();
    // The handle is emptied before the hook runs, so a second call detaches nothing.
    if (Actor* wall = std::exchange(_wall, nullptr).Get()) {
        DoDetach(*wall);
    }
}

} // namespace Wallkeep::AppCore
