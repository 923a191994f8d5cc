#pragma once

#include <vector>

#include "roguelike/fwd.h"
#include "roguelike/game_logic/monster_buffs_config.h"

namespace Wallkeep::DuruderuzOdov {

class AbysmChallengeMonsterSpawnerManager;

/// The buffs that the monsters of a challenge run carry, and how they grow from level to level.
class MonsterBuffLevels {
public:
    /// Draws up to `drawCount` groups from the level's lottery, and takes the level's fixed groups.
    /// A drawn group that the library lacks uses up its draw.
    MonsterBuffLevels(const Models::AbyssChallengeLevel& firstLevel, int drawCount);

    const std::vector<MonsterBuffLevel>& GetDrawn() const { return _monsterBuffsLevel; }

    /// Spreads exactly `levels` over the drawn groups, none beyond `maxLevel`, in one of all the
    /// possible ways. When there is no way, nothing changes and nothing is drawn.
    void Raise(int levels, int maxLevel);
    /// Hands the spawners the drawn groups' buffs, and the next buff of each fixed group. Nothing
    /// takes a fixed group's earlier buffs back, so they pile up.
    void ApplyTo(AbysmChallengeMonsterSpawnerManager& spawners);

private:
    std::vector<MonsterBuffLevel> _monsterBuffsLevel;
    std::vector<MonsterBuffLevel> _monsterFixedBuffsLevel;
};

} // namespace Wallkeep::DuruderuzOdov
