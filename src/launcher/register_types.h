#pragma once

namespace Wallkeep {
class TypeRegistry;
}

namespace Wallkeep::GameMain {

/// Registers the launcher's components, so that templates and scenes can name them.
void RegisterTypes(TypeRegistry& registry);

} // namespace Wallkeep::GameMain
