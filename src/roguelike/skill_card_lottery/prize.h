#pragma once

#include <memory>
#include <utility>

#include "roguelike/skill_card_lottery/card.h"

namespace Wallkeep::DuruderuzOdov {

/// A card in one offer. It keeps the card intact, whatever becomes of the card's pool.
struct Prize {
    explicit Prize(std::shared_ptr<ICard> drawn) : card(std::move(drawn)) {}

    bool GetAutoAddBaseSkillCard() const { return card->GetAutoAddBaseSkillCard(); }

    /// Never null.
    const std::shared_ptr<ICard> card;
    /// A prize is applied once at most.
    bool used = false;
    /// The extra applications that the double or triple rule grants.
    int AdditionalCount = 0;
};

} // namespace Wallkeep::DuruderuzOdov
