#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "common/random/probability_selector.h"
#include "roguelike/skill_card_lottery/card_filter.h"
#include "roguelike/skill_card_lottery/card_pool_sources.h"

namespace Wallkeep::DuruderuzOdov {

class EventCardBase;
class EventCardGuarantee;

/// Event cards to draw from by weight, whatever their numbers of copies.
class EventCardPool {
public:
    EventCardPool();

    CardPoolSources<EventCardBase>& GetCardPoolSources() { return _cardPoolSources; }
    const CardPoolSources<EventCardBase>& GetCardPoolSources() const { return _cardPoolSources; }
    /// Whether no prepared card is left.
    bool IsEmpty() const { return _cardsProbabilitySelector.GetCount() == 0; }

    /// Adds a card of the kind that the level's card names. Does nothing, after an error line, when
    /// content lacks the level, the card or the kind. Without `copies`, the card's `MaxQuantity`.
    void AddCard(std::string_view levelName, ISinglePlayerGameLogic& gameLogic, int baseWeight,
                 std::optional<int> copies = std::nullopt);

    /// An active guarantee narrows the choice to its own cards, unless none of them can be offered.
    void Prepare(ISinglePlayerGameLogic& gameLogic, CardSpan otherCards,
                 const EventCardGuarantee* eventCardGuarantee, const CardFilterList& cardFilters);
    /// Takes one random number, even when it gives null.
    std::shared_ptr<Prize> Draw();
    void Clean();

private:
    void AddCandidates(ISinglePlayerGameLogic& gameLogic, CardSpan otherCards,
                       const EventCardGuarantee* guarantee, const CardFilterList& cardFilters);

    CardPoolSources<EventCardBase> _cardPoolSources{"Events"};
    ProbabilitySelector<std::weak_ptr<EventCardBase>> _cardsProbabilitySelector;
};

} // namespace Wallkeep::DuruderuzOdov
