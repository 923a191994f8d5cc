#pragma once

#include <memory>
#include <vector>

#include "models/fwd.h"

namespace Wallkeep::Models {

/// Knows what the abyss levels award; the application implements it.
class IAbyssChallengeLevelAwardsCollector {
public:
    virtual ~IAbyssChallengeLevelAwardsCollector() = default;

    /// Appends the awards of the levels from `from` to `to` of one chapter.
    virtual void Collect(std::vector<DynAward>& awards, const AbyssChallengeLevel& from,
                         const AbyssChallengeLevel& to) = 0;
};

namespace AbyssChallengeLevelAwardHelper {

void SetAbyssChallengeLevelAwardsCollector(
    std::shared_ptr<IAbyssChallengeLevelAwardsCollector> collector);

/// Appends the awards of the levels after the player's progress, up to `to`. Adds nothing without a
/// collector, a chapter or a progress record.
void LevelsAwardsToDynAward(std::vector<DynAward>& awards, const IPlayer& player,
                            const AbyssChallengeLevel& to);

} // namespace AbyssChallengeLevelAwardHelper

} // namespace Wallkeep::Models
