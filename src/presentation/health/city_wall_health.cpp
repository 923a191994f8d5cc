/*
 * Listens for the wall's treatments to show them as floating text, and holds the view's flicker
 * component only until that view leaves.
 */
#include "presentation/health/city_wall_health.h"

#include "fight_core/actors/actor.h"
#include "platform/engine/log.h"

namespace Wallkeep::Presentation {

void CityWallHealth::DoBind(Actor& actor) {
    _treatText = {};
    Engine::Log::Info("Init城墙闪烁0");
    Listen(actor.OnTreatedBy,
           [this](Actor& wall, Actor&, float amount) { _treatText.Show(wall, amount); });
}

void CityWallHealth::DoViewReady(SceneObject& view) {
    _plickerColor = view.GetComponent<GameMain::FlickerColor>();
}

} // namespace Wallkeep::Presentation
