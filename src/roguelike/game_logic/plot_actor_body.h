#pragma once

#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// The view of the scrolling ground.
class IPlotActorBody {
public:
    virtual ~IPlotActorBody() = default;

    /// The parent for what must scroll with the ground, or null.
    virtual Transform* GetCurrentPlot() = 0;
};

} // namespace Wallkeep::DuruderuzOdov
