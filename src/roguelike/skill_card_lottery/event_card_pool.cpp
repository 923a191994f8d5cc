/*
 * Keeps the level's event cards and, for each draw, a weighted selection of those that can be
 * offered now. `Prepare` rebuilds the selection from the sources, and `Draw` picks from it and
 * wraps the card in a prize. The selection holds weak pointers, so the sources and the prizes
 * alone keep cards alive.
 */
#include "roguelike/skill_card_lottery/event_card_pool.h"

#include <utility>

#include "base/numerics.h"
#include "common/defines/define_manager.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/skill_card_lottery/card_filters.h"
#include "roguelike/skill_card_lottery/event_card_guarantee.h"
#include "roguelike/skill_card_lottery/event_cards/event_card_base.h"
#include "roguelike/skill_card_lottery/prize.h"

namespace Wallkeep::DuruderuzOdov {

EventCardPool::EventCardPool() : _cardsProbabilitySelector(LogicRandom::Share()) {}

void EventCardPool::AddCard(std::string_view levelName, ISinglePlayerGameLogic& gameLogic,
                            int baseWeight, std::optional<int> copies) {
    const auto levelDefine = DefineManager::Instance().GetDefine<SkillCardLevelDefine>(levelName);
    const auto define = levelDefine ? levelDefine->GetSkillCardDefine() : nullptr;
    // Stands for a missing level as well as a missing card, since the second lookup is made only
    // if the first succeeds.
    if (!define) {
        return;
    }
    if (auto card = EventCardBase::Create(*define, *levelDefine, gameLogic, *this, baseWeight)) {
        _cardPoolSources.Add(std::move(card), copies.value_or(define->MaxQuantity));
    }
}

void EventCardPool::Prepare(ISinglePlayerGameLogic& gameLogic, CardSpan otherCards,
                            const EventCardGuarantee* eventCardGuarantee,
                            const CardFilterList& cardFilters) {
    // Has to come first: candidates left from an earlier draw would make `IsEmpty` false below and
    // suppress the second pass.
    _cardsProbabilitySelector.Clear();
    if (eventCardGuarantee && eventCardGuarantee->IsActive()) {
        AddCandidates(gameLogic, otherCards, eventCardGuarantee, cardFilters);
    }
    // Reached with an empty selection in two cases: no guarantee is active, or none of its cards
    // passed. The draw's filters hold in this pass too, so the selection may stay empty.
    if (IsEmpty()) {
        AddCandidates(gameLogic, otherCards, nullptr, cardFilters);
    }
}

void EventCardPool::AddCandidates(ISinglePlayerGameLogic& gameLogic, CardSpan otherCards,
                                  const EventCardGuarantee* guarantee,
                                  const CardFilterList& cardFilters) {
    const GameConfigPropertyManager& config = gameLogic.GetGameConfigPropertyManager();
    for (const auto& [source, copies] : _cardPoolSources.GetSources()) {
        const EventCardBase& card = *source;
        const std::string& name = card.GetCardLevelDefine().SkillCard;
        const ICardFilter* ownFilter = card.GetCardFilter();
        const bool canBeOffered = (!ownFilter || ownFilter->Filter(card, gameLogic, otherCards)) &&
                                  (!guarantee || guarantee->IsGuaranteeCard(name)) &&
                                  PassesAll(cardFilters, card, gameLogic);
        if (!canBeOffered) {
            continue;
        }
        // `Evaluate` gives an amount to add, not the final weight: a base of 100 and a result of
        // 50 make 150.
        const auto base = static_cast<float>(card.GetBaseWeight());
        // As in the skill pools: a weight past the range takes the largest one, and the total
        // stays a 32-bit weight that a draw can cover.
        const int weight = SaturatingRoundTo(
            base + config.Evaluate(EffectType::SkillCardWeight, name, base, true));
        // Effects can thus take a card out of the draw: a base of 10 and a result of -10 make 0,
        // and the card is left out.
        if (weight > 0) {
            _cardsProbabilitySelector.AddCapped(source, weight);
        }
    }
}

std::shared_ptr<Prize> EventCardPool::Draw() {
    // A card destroyed since `Prepare` can't be locked, and the draw then gives null.
    std::shared_ptr<EventCardBase> card = _cardsProbabilitySelector.Select(true).lock();
    return card ? std::make_shared<Prize>(std::move(card)) : nullptr;
}

void EventCardPool::Clean() {
    // Prizes already drawn share ownership of their cards, which therefore outlive this.
    _cardsProbabilitySelector.Clear();
    _cardPoolSources.Clean();
}

} // namespace Wallkeep::DuruderuzOdov
