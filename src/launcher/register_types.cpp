#include "launcher/register_types.h"

#include "base/type_registry.h"
#include "launcher/startup/register_startup.h"
#include "launcher/widgets/register_widgets.h"

namespace Wallkeep::GameMain {

void RegisterTypes(TypeRegistry& registry) {
    TypeModule& types = registry.AddModule("GameMain");
    RegisterStartup(types);
    RegisterWidgets(types);
}

} // namespace Wallkeep::GameMain
