/*
 * Hands the starting component to the published fight controller, so a controller has to be
 * published before the scene's root starts.
 */
#include "fight_core/controllers/fight_root_object.h"

#include "fight_core/controllers/fight_controller.h"
#include "fight_core/controllers/fight_core_helper.h"

namespace Wallkeep::AppCore {

void FightRootObject::DoStart() {
    FightCoreHelper::GetFightController().RootObject = this;
}

} // namespace Wallkeep::AppCore
