#pragma once

namespace Wallkeep {
class TypeRegistry;
}

namespace Wallkeep::AppClient {

/// Registers the components that templates can name.
void RegisterTypes(TypeRegistry& registry);

} // namespace Wallkeep::AppClient
