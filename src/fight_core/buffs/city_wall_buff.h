#pragma once

#include "fight_core/buffs/buff.h"

namespace Wallkeep::AppCore {

/// The base of the kinds that act on the city wall, whoever carries them. It lets go of the wall
/// when either of the two ends, and does nothing in a fight without one.
class CityWallBuff : public Buff {
protected:
    /// What it subscribes to with `Watch` ends with the wall too.
    virtual void DoAttach(Actor& wall) = 0;
    virtual void DoDetach(Actor& /*wall*/) {}

    void DoAdded() final;
    void DoRemoved() override;

private:
    void Detach();

    Handle<Actor> _wall;
};

} // namespace Wallkeep::AppCore
