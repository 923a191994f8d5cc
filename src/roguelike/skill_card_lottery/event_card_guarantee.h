#pragma once

#include <string>
#include <string_view>

#include "roguelike/fwd.h"
#include "roguelike/game_logic/game_effects_manager.h"

namespace Wallkeep::DuruderuzOdov {

/// For the draw of one level, raises the chance of an event and prefers certain cards. The player
/// holds a guarantee from run to run, until one of those cards has been offered.
class EventCardGuarantee {
public:
    /// Makes every guarantee due that many levels later.
    void AddSpecificLevelOffset(int offset);

    /// Begins a draw with the first of the level's guarantees that is held and due, if any.
    void Update(const Models::ILevelGuaranteeEventConfig* guaranteeEventConfig, int currentLevel);
    bool IsActive() const;
    bool IsGuaranteeCard(std::string_view skillCard) const;
    /// The amount to add to `baseProbability`.
    float GetEventCardPoolExtraProbability(float baseProbability) const;
    /// Uses the player's guarantee up if the offer holds one of its cards.
    void CheckResult(const PrizeList& prizes) const;
    /// Ends the draw. The offset stays.
    void Clean();

private:
    GameEffectsManager _effectsManager;
    std::string _name;
    int _specificLevelOffset = 0;
};

} // namespace Wallkeep::DuruderuzOdov
