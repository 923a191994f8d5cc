#pragma once

namespace Wallkeep {
class TypeRegistry;
}

namespace Wallkeep::AppCore {

/// Adds the module "AppCore". Call it as `AppCore::RegisterTypes`.
void RegisterTypes(TypeRegistry& registry);

} // namespace Wallkeep::AppCore
