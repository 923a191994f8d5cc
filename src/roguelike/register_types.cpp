#include "roguelike/register_types.h"

#include "base/type_registry.h"

namespace Wallkeep::DuruderuzOdov {

void RegisterTypes(TypeRegistry& registry) {
    [[maybe_unused]] TypeModule& types = registry.AddModule(ModuleName);
}

} // namespace Wallkeep::DuruderuzOdov
