#pragma once

namespace Wallkeep {
class TypeRegistry;
}

namespace Wallkeep::inline Common2 {

/// Adds the module "Common2". Call it as `Common2::RegisterTypes`.
void RegisterTypes(TypeRegistry& registry);

} // namespace Wallkeep::inline Common2
