#pragma once

#include <memory>
#include <vector>

#include "fight_core/definitions/sticker_define.h"
#include "roguelike/pub_sub/start_fight_msg.h"

namespace Wallkeep::DuruderuzOdov {

/// What the player's pets, stones, artifacts and codex are worth in a run.
struct TeamPower {
    /// The pets and their total attack force.
    StartFightMsg Announcement;
    /// Every unlocked sticker, as often as the build holds it.
    std::vector<std::shared_ptr<const AppCore::StickerDefine>> TeamStickers;
};

/// Once for each run: it also gives the run the stickers' game effects and draw modifiers.
TeamPower GatherTeamPower(const IPlayer& player, int losingStreak,
                          ISinglePlayerGameLogic& gameLogic);

} // namespace Wallkeep::DuruderuzOdov
