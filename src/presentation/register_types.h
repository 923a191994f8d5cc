#pragma once

namespace Wallkeep {
class TypeRegistry;
}

namespace Wallkeep::Presentation {

/// Registers the components that view templates and the fight scene can name.
void RegisterTypes(TypeRegistry& registry);

} // namespace Wallkeep::Presentation
