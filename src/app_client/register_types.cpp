/*
 * Adds the module's two components to the registry under dotted names that start with the module's
 * name. Templates name components by them, so renaming a class must not change the strings.
 */
#include "app_client/register_types.h"

#include "app_client/auto_free_resource.h"
#include "app_client/trail_renderer_clean.h"
#include "base/type_registry.h"

namespace Wallkeep::AppClient {

void RegisterTypes(TypeRegistry& registry) {
    TypeModule& types = registry.AddModule("AppClient");
    types.Add<AutoFreeResource, Engine::Component>("AppClient.AutoFreeResource");
    types.Add<TrailRendererClean, Engine::Component>("AppClient.TrailRendererClean");
}

} // namespace Wallkeep::AppClient
