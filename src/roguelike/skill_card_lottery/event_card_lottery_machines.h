#pragma once

#include <memory>
#include <string_view>

#include "roguelike/skill_card_lottery/event_card_pool.h"

namespace Wallkeep::DuruderuzOdov {

/// Draws from the level's event cards.
class EventCardLotteryMachine {
public:
    EventCardPool cardPool;

    /// Fills the pool from a drop scheme of card levels and their weights.
    void Init(std::string_view lotteryName, ISinglePlayerGameLogic& gameLogic);
    void Prepare(ISinglePlayerGameLogic& gameLogic, CardSpan otherCards,
                 const EventCardGuarantee& eventCardGuarantee, const CardFilterList& cardFilters) {
        cardPool.Prepare(gameLogic, otherCards, &eventCardGuarantee, cardFilters);
    }
    std::shared_ptr<Prize> Draw() { return cardPool.Draw(); }
    void Clean() { cardPool.Clean(); }
};

/// Draws from the cards that earlier event cards have put into play. Neither the guarantee nor a
/// draw's filters apply to them.
class DerivativeCardLotteryMachine {
public:
    EventCardPool cardPool;

    void Prepare(ISinglePlayerGameLogic& gameLogic, CardSpan otherCards) {
        cardPool.Prepare(gameLogic, otherCards, nullptr, {});
    }
    std::shared_ptr<Prize> Draw() { return cardPool.Draw(); }
    void Clean() { cardPool.Clean(); }
};

} // namespace Wallkeep::DuruderuzOdov
