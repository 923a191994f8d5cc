#pragma once

#include <vector>

#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// Published once, while the fighting player is being created. Its pointers last for the call.
struct StartFightMsg {
    ISinglePlayerGameLogic* GameLogic = nullptr;
    /// In the order of the pet slots.
    std::vector<const Models::Pet*> Pets;
    /// The stone suit of each pet, or null.
    std::vector<const Models::StoneSuitItem*> StoneSuitItems;
    float TotalAttackForce = 0.0f;
};

} // namespace Wallkeep::DuruderuzOdov
