/*
 * Draws buff groups once and then moves their levels. Drawn groups start at level 1 and grow only
 * through `Raise`; fixed groups start at 0 and step up inside `ApplyTo`, so each call of it
 * advances them.
 */
#include "roguelike/game_logic/monster_buff_levels.h"

#include <algorithm>

#include "base/numerics.h"
#include "common/random/probability_selector.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/definitions/abysm_challenge_config.h"
#include "models/chapters/abyss_challenge_level.h"
#include "roguelike/monster_spawners/abysm_challenge_monster_spawner_manager.h"

namespace Wallkeep::DuruderuzOdov {

using AppCore::ClientBuffLevelLibrary;

namespace {

/// The levels that each group gains.
using Distribution = std::vector<int>;

// Each spread is offered with this same weight, so the selector favours none.
constexpr int DistributionWeight = 2;

/// Offers, in ascending order, every way to spread `levels` over the groups that `begun` has not
/// reached yet.
void AddDistributions(const std::vector<int>& rooms, int levels, Distribution& begun,
                      ProbabilitySelector<Distribution>& selector) {
    // `begun` is shared by the whole recursion and leaves each call as it came in. With rooms {2,
    // 1} and 2 levels, {1, 1} and then {2, 0} are offered; {0, 1} is dropped because a level is
    // left over.
    if (begun.size() == rooms.size()) {
        if (levels == 0) {
            selector.AddCapped(begun, DistributionWeight);
        }
        return;
    }
    // A group already above the maximum has a negative room. The loop then never runs, no spread
    // is completed, and `Raise` changes nothing.
    const int most = std::min(levels, rooms[begun.size()]);
    for (int gain = 0; gain <= most; ++gain) {
        begun.push_back(gain);
        AddDistributions(rooms, levels - gain, begun, selector);
        begun.pop_back();
    }
}

} // namespace

MonsterBuffLevels::MonsterBuffLevels(const Models::AbyssChallengeLevel& firstLevel, int drawCount) {
    auto selector = ProbabilitySelector<std::string>::CreateWithLogicRandom();
    AppCore::FightCoreHelper::ForeachItemsProbability(
        firstLevel.MonsterBuffLottery, [&](std::string_view group, int weight) {
            selector.AddCapped(std::string(group), weight);
        });

    for (int i = 0; i < drawCount; ++i) {
        const std::string group = selector.Select(true);
        if (group.empty()) {
            break;
        }
        if (const auto* buffs = ClientBuffLevelLibrary::Find(group)) {
            _monsterBuffsLevel.push_back({group, 1, static_cast<int>(buffs->Buffs.size())});
        }
    }
    for (const std::string& group : firstLevel.MonsterBuffsGroup) {
        if (const auto* buffs = ClientBuffLevelLibrary::Find(group)) {
            _monsterFixedBuffsLevel.push_back({group, 0, static_cast<int>(buffs->Buffs.size())});
        }
    }
}

void MonsterBuffLevels::Raise(int levels, int maxLevel) {
    // At 0 levels the spread of all zeros would fit and go to the selector for nothing.
    if (levels <= 0) {
        return;
    }
    std::vector<int> rooms;
    for (const MonsterBuffLevel& group : _monsterBuffsLevel) {
        rooms.push_back(SaturatingSubtract(std::min(group.LevelCount, maxLevel), group.Level));
    }
    auto selector = ProbabilitySelector<Distribution>::CreateWithLogicRandom();
    Distribution begun;
    AddDistributions(rooms, levels, begun, selector);
    if (selector.GetCount() == 0) {
        return;
    }

    const Distribution gains = selector.Select(false);
    // `gains` has one entry per drawn group, in the order in which `rooms` was filled.
    for (std::size_t i = 0; i < gains.size(); ++i) {
        _monsterBuffsLevel[i].Level += gains[i];
    }
}

void MonsterBuffLevels::ApplyTo(AbysmChallengeMonsterSpawnerManager& spawners) {
    for (const MonsterBuffLevel& group : _monsterBuffsLevel) {
        if (const auto* buffs = ClientBuffLevelLibrary::Find(group.Group)) {
            spawners.AddMonsterGainBuff(buffs->GetBuffNameByLevel(group.Level), group.Level);
        }
    }
    for (MonsterBuffLevel& group : _monsterFixedBuffsLevel) {
        // The first call hands over level 1, the second level 2. At `LevelCount` the group stays,
        // and its last buff is handed over again.
        group.Level = std::min(group.Level + 1, group.LevelCount);
        if (const auto* buffs = ClientBuffLevelLibrary::Find(group.Group)) {
            spawners.AddAdditionalBuff(buffs->GetBuffNameByLevel(group.Level));
        }
    }
}

} // namespace Wallkeep::DuruderuzOdov
