#include "platform/engine/screen.h"

#include <utility>

#include "base/exception.h"

namespace Wallkeep::Engine {

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw ArgumentOutOfRangeException("A screen's width and height must be positive.");
    }
    _width = width;
    _height = height;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    _orientation = orientation;
    const bool isLandscape =
        HasAny(orientation, ScreenOrientation::LandscapeLeft | ScreenOrientation::LandscapeRight);
    if (isLandscape != (_width > _height)) {
        std::swap(_width, _height);
    }
}

} // namespace Wallkeep::Engine
