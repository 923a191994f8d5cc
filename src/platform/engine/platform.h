#pragma once

#include "base/enums.h"

namespace Wallkeep::Engine {

enum class Platform { Android, IPhone, Browser, WindowsPlayer, WindowsEditor, Linux };
WALLKEEP_ENUM(Platform, Android, IPhone, Browser, WindowsPlayer, WindowsEditor, Linux);

/// The platform that the program behaves as: Android until the host says otherwise.
Platform GetPlatform();
void SetPlatform(Platform platform);

/// Whether the program runs under the development editor.
bool IsEditor();

} // namespace Wallkeep::Engine
