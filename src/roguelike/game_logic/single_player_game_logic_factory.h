#pragma once

#include <memory>

#include "models/game_type.h"
#include "roguelike/game_logic/single_player_game_logic.h"

namespace Wallkeep::DuruderuzOdov::SinglePlayerGameLogicFactory {

/// Throws `NotSupportedException` for a type that is not a mode of the run. The fight's controller
/// must exist already, because the logic's parts bind the generator that it has seeded.
std::unique_ptr<ISinglePlayerGameLogic> Create(Models::GameType gameType);

/// Whether `Create` has a logic for the type.
bool IsSupported(Models::GameType gameType);

} // namespace Wallkeep::DuruderuzOdov::SinglePlayerGameLogicFactory
