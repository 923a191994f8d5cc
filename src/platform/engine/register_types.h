#pragma once

namespace Wallkeep {
class TypeRegistry;
}

namespace Wallkeep::Engine {

/// Registers the engine's own components, so that templates can name them.
void RegisterTypes(TypeRegistry& registry);

} // namespace Wallkeep::Engine
