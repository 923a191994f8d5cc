/*
 * Maps a game type to a newly built run logic that the caller owns, and tells beforehand whether
 * there is one. The switch in `Create` and the comparison in `IsSupported` list the same three
 * types by hand, so a new mode has to be added to both.
 */
#include "roguelike/game_logic/single_player_game_logic_factory.h"

#include "base/exception.h"
#include "base/format.h"
#include "roguelike/game_logic/abysm_challenge_game_logic.h"
#include "roguelike/game_logic/deadman_game_logic.h"
#include "roguelike/game_logic/single_player_zi_rid_game_logic.h"

namespace Wallkeep::DuruderuzOdov::SinglePlayerGameLogicFactory {

std::unique_ptr<ISinglePlayerGameLogic> Create(Models::GameType gameType) {
    switch (gameType) {
        case Models::GameType::ZoRidEVU:
            return std::make_unique<SinglePlayerZiRidGameLogic>();
        case Models::GameType::Deadman:
            return std::make_unique<DeadmanGameLogic>();
        case Models::GameType::AbyssChallenge:
            return std::make_unique<AbysmChallengeGameLogic>();
        default:
            // The message is just the formatted type; callers that want no exception ask
            // `IsSupported` first.
            throw NotSupportedException(Format("{0}", gameType));
    }
}

bool IsSupported(Models::GameType gameType) {
    using enum Models::GameType;
    return gameType == ZoRidEVU || gameType == Deadman || gameType == AbyssChallenge;
}

} // namespace Wallkeep::DuruderuzOdov::SinglePlayerGameLogicFactory
