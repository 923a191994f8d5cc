#pragma once

#include "base/enums.h"

namespace Wallkeep::Models {

/// The mode of a run.
enum class GameType {
    /// The standard run, with a time limit.
    ZoRidEVU = 14,
    Deadman = 15,
    /// Known to content and to the server, but without a game logic.
    BattleRoyaleA = 16,
    AbyssChallenge = 17,
};
WALLKEEP_ENUM(GameType, ZoRidEVU, Deadman, BattleRoyaleA, AbyssChallenge);

} // namespace Wallkeep::Models
