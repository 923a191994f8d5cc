#pragma once

#include <span>

#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

using CardSpan = std::span<const ICard* const>;

/// Decides whether a card may be offered.
class ICardFilter {
public:
    virtual ~ICardFilter() = default;

    /// Only an event card's own filter gets `otherCards`: the skill cards already in the offer.
    virtual bool Filter(const ICard& targetCard, ISinglePlayerGameLogic& gameLogic,
                        CardSpan otherCards) const = 0;
};

} // namespace Wallkeep::DuruderuzOdov
