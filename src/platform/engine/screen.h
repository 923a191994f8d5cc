#pragma once

#include "base/enums.h"
#include "base/process_state.h"

namespace Wallkeep::Engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 4,
    LandscapeRight = 8,
};
WALLKEEP_FLAGS(ScreenOrientation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight);

/// The display and its touch surface. Main thread only.
class Screen {
public:
    static Screen& Instance() { return ProcessWide<Screen>::Get(); }

    /// In pixels, as the screen is held now.
    int GetWidth() const { return _width; }
    int GetHeight() const { return _height; }
    /// For the host. Throws `ArgumentOutOfRangeException` unless both are positive.
    void SetSize(int width, int height);

    ScreenOrientation GetOrientation() const { return _orientation; }
    /// Swaps width and height where they do not suit the orientation.
    void SetOrientation(ScreenOrientation orientation);

    /// The set of orientations that turning the device may lead to.
    ScreenOrientation AutoRotations = ScreenOrientation::Portrait;
    bool NeverSleeps = false;
    bool IsMultiTouchEnabled = true;

private:
    int _width = 1080;
    int _height = 1920;
    ScreenOrientation _orientation = ScreenOrientation::Portrait;
};

} // namespace Wallkeep::Engine
