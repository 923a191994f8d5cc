#pragma once

#include <vector>

#include "launcher/utils/resolution_value.h"
#include "platform/engine/vector2.h"
#include "platform/native/desktop.h"

/// The display of a Windows desktop. Without one the answers are 0, no sizes, and 0 by 0.
namespace Wallkeep::GameMain::DisplaySettings {

using Native::DEVMODE;

// The indices of the screen's width and height.
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;

int GetCurrentScreenSize(int index);

/// The sizes of the display's modes, each once, in the display's order.
std::vector<Vector2> GetAllResolution();
/// The first of the sizes with the most pixels.
Utils::ResolutionValue GetMaxResolution();

} // namespace Wallkeep::GameMain::DisplaySettings
