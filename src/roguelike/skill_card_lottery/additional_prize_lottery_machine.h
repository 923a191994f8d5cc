#pragma once

#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// The double and triple rule.
struct AdditionalPrizeLotteryMachine {
    /// A curio switches it.
    bool EnableDrawDoubleCard = false;

    /// How many extra applications the card gets. Only the double rule takes a random number.
    int GetAdditionalCount(const ICard& card, const GameConfigPropertyManager& gameConfig,
                           const DrawCardParam& drawCardParam) const;
};

} // namespace Wallkeep::DuruderuzOdov
