#pragma once

#include <memory>
#include <vector>

#include "fight_core/definitions/monster_formation.h"
#include "fight_core/definitions/monster_spawner.h"
#include "roguelike/fwd.h"
#include "roguelike/monster_spawners/monster_spawner_helper.h"

namespace Wallkeep::DuruderuzOdov {

/// A line of a spawner configuration, with what it refers to looked up and its multiples worked
/// out. A line with neither a formation nor an actor scores and spawns nothing.
struct SpawnerTimelineData {
    SpawnerTimelineData(const Models::ILevelMonsterExtraConfig& level,
                        const AppCore::MonsterSpawner& config,
                        const GameConfigPropertyManager& properties);

    AppCore::MonsterSpawner Config;
    std::shared_ptr<const AppCore::MonsterFormation> MonsterFormation;
    /// Null when there is a formation.
    std::shared_ptr<const AppCore::ActorDefine> ActorDefine;
    MonsterEffects Effects;
};

/// What the timelines have emitted, oldest first. An entry is one monster or one formation.
using SpawnQueue = std::vector<std::shared_ptr<const SpawnerTimelineData>>;

} // namespace Wallkeep::DuruderuzOdov
