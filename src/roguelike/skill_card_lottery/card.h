#pragma once

#include <cstdint>
#include <string>

#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// A skill card or an event card. Its pool source and the prizes that offer it share it, and it
/// goes back to the object pool when the last of them lets go.
class ICard {
public:
    virtual ~ICard() = default;

    /// Grows in order of creation.
    virtual std::int64_t GetId() const = 0;
    virtual std::string GetIntroduction() const = 0;
    /// True for a crash intensify card, which brings its base card along.
    virtual bool GetAutoAddBaseSkillCard() const = 0;
    virtual const SkillCardLevelDefine& GetCardLevelDefine() const = 0;
    /// The card that the level belongs to.
    virtual const SkillCardDefine& GetSkillCardDefine() const = 0;
    /// The hero that took the card at its last application, or null.
    virtual PetHero* GetApplyTargetPetHero() const = 0;

    /// `prizes` is the whole offer. An extra application comes from the double or triple rule.
    virtual void Apply(FightingPlayer& player, bool isExtraCard, const PrizeList& prizes) = 0;
};

} // namespace Wallkeep::DuruderuzOdov
