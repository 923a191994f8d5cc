#pragma once

#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// Travels from a change of level to the draws that it earns.
struct DrawCardParam {
    /// The offer may hold an event or derivative card.
    bool includeEvent = false;
    float drawExtraEventLotteryProbability = 0.0f;
    /// Every skill and event card of the draw must pass these.
    CardFilterList drawSkillCardFilters{};
    /// Each double card is applied two more times, without the double roll.
    bool enableTripleCard = false;
    /// The draw goes to the front of the queue.
    bool nextLevelDrawImmediately = false;

    /// What an ordinary level-up carries.
    static DrawCardParam ForLevelUp() { return {.includeEvent = true}; }

    DrawCardParam GetRefreshParam() const { return {.includeEvent = includeEvent}; }
};

} // namespace Wallkeep::DuruderuzOdov
