/*
 * Resolves one configured line into a formation or an actor, plus up to three factor effects.
 * `MakeEffect` combines the multiples of the level, the line and the run with the level's streak
 * factor, and gives no effect where nothing changes. It all happens once, in the constructor, so
 * later changes to the run's multiples do not reach an existing object.
 */
#include "roguelike/monster_spawners/spawner_timeline_data.h"

#include <cmath>
#include <limits>

#include "common/defines/define_manager.h"
#include "fight_core/actors/actor_define.h"
#include "models/chapters/level_config.h"
#include "roguelike/game_logic/game_config_property_manager.h"

namespace Wallkeep::DuruderuzOdov {

using Models::CharacterType;

namespace {

/// A multiple of 0 has not been set.
float OrOne(float multiple) {
    return multiple == 0.0f ? 1.0f : multiple;
}

// The streak strengthens the run's multiple in its own direction: with a factor of 2, 1.5 becomes
// 3 and 0.6 becomes 0.2. A multiple of 0 stays 0, which `MakeEffect` then takes as unset.
float ScaleByStreak(float runMultiple, float streakFactor) {
    if (runMultiple > 1.0f) {
        return runMultiple * streakFactor;
    }
    return runMultiple == 1.0f ? 1.0f : runMultiple / (streakFactor + 1.0f);
}

std::optional<CharacterEffectData> MakeEffect(CharacterType type, float levelMultiple,
                                              float lineMultiple, float runMultiple,
                                              float streakFactor) {
    const float multiple = OrOne(levelMultiple) * OrOne(lineMultiple) *
                           OrOne(ScaleByStreak(runMultiple, streakFactor));
    float value = multiple - 1.0f;
    // The streak factor counts a second time; levels are balanced for that.
    if (runMultiple != 0.0f &&
        std::abs(1.0f - runMultiple) > std::numeric_limits<float>::denorm_min()) {
        // With a run multiple of 1.5, a streak factor of 2 and the rest unset, the multiple is 3
        // and the value goes from 2 to 4. Run multiples of 0 and 1 skip this.
        value *= streakFactor;
    }
    if (value == 0.0f) {
        return std::nullopt;
    }
    return CharacterEffectData{
        .Type = type, .Value = value, .Style = Models::CharacterEffectStyle::Factor};
}

} // namespace

SpawnerTimelineData::SpawnerTimelineData(const Models::ILevelMonsterExtraConfig& level,
                                         const AppCore::MonsterSpawner& config,
                                         const GameConfigPropertyManager& properties)
    : Config(config),
      MonsterFormation(MonsterSpawnerHelper::TryLoadLineFormation(config.Formation)) {
    // The actor also steps in when the line names a formation that could not be loaded.
    if (!MonsterFormation) {
        ActorDefine = DefineManager::Instance().GetDefine<AppCore::ActorDefine>(config.Actor);
    }
    Effects.BloodEffectData =
        MakeEffect(CharacterType::Blood, level.BloodMultiple, config.BloodMultiple,
                   properties.GetMonsterBloodMultiple(), level.StreakFactor);
    Effects.AttackForceEffectData = MakeEffect(
        CharacterType::AttackForce, level.AttackForceMultiple, config.AttackForceMultiple,
        properties.GetMonsterAttackForceMultiple(), level.StreakFactor);
    Effects.BaseDefenseEffectData = MakeEffect(
        CharacterType::BaseDefense, level.BaseDefenseMultiple, config.BaseDefenseMultiple,
        properties.GetMonsterBaseDefenseMultiple(), level.StreakFactor);
}

} // namespace Wallkeep::DuruderuzOdov
