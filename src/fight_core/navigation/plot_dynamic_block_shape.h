#pragma once

#include "base/enums.h"

namespace Wallkeep::AppCore {

/// A circle's size is (radius, unused); a rectangle's is its half extents along x and z.
enum class PlotDynamicBlockShape { Circ, Rect };
WALLKEEP_ENUM(PlotDynamicBlockShape, Circ, Rect);

} // namespace Wallkeep::AppCore
