#pragma once

namespace Wallkeep {
class TypeModule;
}

namespace Wallkeep::GameMain {

/// Registers the components of the first scene, with the methods that its buttons call.
void RegisterStartup(TypeModule& types);

} // namespace Wallkeep::GameMain
