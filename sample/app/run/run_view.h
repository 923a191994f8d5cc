#pragma once

#include "roguelike/fwd.h"

namespace Wallkeep::Sample {

/// Shows runs, one at a time. It keeps the driver free of the presentation's libraries.
class IRunView {
public:
    virtual ~IRunView() = default;

    /// Before the fight's first actor is added.
    virtual void Open(AppCore::ISingleFightController& fight) = 0;
    /// Gives the ground for the game logic, or null when it is not there yet.
    virtual DuruderuzOdov::IPlotActorBody* ShowGround(AppCore::Actor& plotActor) = 0;
    /// After the fight has stopped, also when `Open` failed.
    virtual void Close() = 0;
};

} // namespace Wallkeep::Sample
