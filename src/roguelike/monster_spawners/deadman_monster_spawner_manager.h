#pragma once

#include <memory>

#include "base/subscription.h"
#include "fight_core/actors/damage.h"
#include "fight_core/definitions/monster_formation.h"
#include "roguelike/fwd.h"
#include "roguelike/monster_spawners/monster_spawner_config_manager.h"
#include "roguelike/monster_spawners/monster_spawner_manager_base.h"

namespace Wallkeep::DuruderuzOdov {

/// The Deadman run's spawners: a fixed formation in which each monster, once destroyed, is replaced
/// by the next stage of its chain.
class DeadmanMonsterSpawnerManager final : public MonsterSpawnerManagerBase {
public:
    /// Throws unless `level` is a `DeadmanLevel`, and `InvalidDataException` when its formation
    /// file is missing.
    void Init(ISinglePlayerGameLogic& logic, const Models::IGameLevelConfig* level) override;
    void UnInit() override;

    /// Fills the whole formation; without a spawn area of some width and columns, logs an error
    /// and places nothing.
    void Run() override;
    void UpdateLogic() override {}

    /// Not supported: logs an error.
    void AddSpawner(std::string_view name) override;

private:
    struct Place {
        /// Null once the monster is not to be replaced.
        const DeadmanMonsterSpawner* Stage = nullptr;
        Vector3 Position;
        Subscription Destroyed;
        Subscription DealtDamage;
    };

    void AddMonster(const DeadmanMonsterSpawner& stage, Vector3 position);
    void OnMonsterDestroy(Actor& actor);
    void OnMonsterDamage(Actor& attacker, Actor& target, const AppCore::DamageResult& result);

    const MonsterSpawnerConfigManager _monsterSpawnerConfigManager;
    /// Without ".json".
    std::string _formationName;
    std::shared_ptr<const AppCore::MonsterFormation> _monsterFormation;
    Rect _fightRect;
    LogicDictionary<Actor*, Place> _actorMonsterSpawner;
};

} // namespace Wallkeep::DuruderuzOdov
