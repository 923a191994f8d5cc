/*
 * Declares the function that enters the widgets in a type module.
 */
#pragma once

namespace Wallkeep {
class TypeModule;
}

namespace Wallkeep::GameMain {

void RegisterWidgets(TypeModule& types);

} // namespace Wallkeep::GameMain
