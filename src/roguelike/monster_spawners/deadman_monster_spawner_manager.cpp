#include "roguelike/monster_spawners/deadman_monster_spawner_manager.h"

#include <string>
#include <vector>

#include "base/numerics.h"
#include "common/core/logger.h"
#include "common/random/probability_selector.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "models/chapters/deadman_level.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/player_damage_statistician.h"
#include "roguelike/monster_spawners/monster_spawner_helper.h"

namespace Wallkeep::DuruderuzOdov {

using AppCore::DeadmanSpawnerConfig;

namespace {

/// Null, after its draw, when no monster of the stage has a weight.
const DeadmanSpawnerConfig* DrawMonster(const DeadmanMonsterSpawner& stage) {
    auto selector = ProbabilitySelector<const DeadmanSpawnerConfig*>::CreateWithLogicRandom();
    for (const DeadmanSpawnerConfig& config : stage.SpawnersConfig) {
        if (config.Weight > 0) {
            selector.AddCapped(&config, config.Weight);
        }
    }
    return selector.Select(false);
}

MonsterEffects GetEffects(const DeadmanSpawnerConfig& config) {
    if (config.BloodMultiple == 1) {
        return {};
    }
    return {.BloodEffectData = CharacterEffectData{
                .Type = Models::CharacterType::Blood,
                .Value = static_cast<float>(SaturatingSubtract(config.BloodMultiple, 1)),
                .Style = Models::CharacterEffectStyle::Factor}};
}

} // namespace

void DeadmanMonsterSpawnerManager::Init(ISinglePlayerGameLogic& logic,
                                        const Models::IGameLevelConfig* level) {
    MonsterSpawnerManagerBase::Init(logic, level);
    _monsterFormation = MonsterSpawnerHelper::LoadFormation(
        Require(dynamic_cast<const Models::DeadmanLevel*>(level), "The Deadman level").Formation);
    Require(_monsterFormation, "The Deadman level's formation");
    _fightRect = logic.GetFightController().HitBorder;
}

void DeadmanMonsterSpawnerManager::UnInit() {
    for (Place& place : _actorMonsterSpawner.GetValues()) {
        place.Stage = nullptr;
    }
}

void DeadmanMonsterSpawnerManager::Run() {
    // As the conveyor does: without columns the cells would stand at positions that are not
    // numbers, and without width all at one point.
    if (GetColCount() <= 0 || !(SpawnArea.GetXMax() > SpawnArea.GetXMin())) {
        Logger::Instance().LogError(
            "The spawn area has no width or no columns, so the Deadman formation is not placed.");
        return;
    }
    const float cellWidth =
        (SpawnArea.GetXMax() - SpawnArea.GetXMin()) / static_cast<float>(GetColCount());
    const Vector3 origin(_fightRect.GetXMin() + cellWidth * 0.5f, 0.0f,
                         _fightRect.GetYMin() + cellWidth * 0.5f);

    for (const auto& cell : Require(_monsterFormation, "The Deadman level's formation").Cells) {
        if (const auto* stage = _monsterSpawnerConfigManager.GetMonsterSpawner(cell.ActorName)) {
            AddMonster(*stage,
                       MonsterSpawnerHelper::GetPositionByOffset(origin, cell.Pos, cellWidth));
        } else {
            Logger::Instance().LogError("deadman monsterSpawner : '{0}' not found !",
                                        cell.ActorName);
        }
    }
}

void DeadmanMonsterSpawnerManager::AddSpawner(std::string_view /*name*/) {
    Logger::Instance().LogError("DeadmanMonsterSpawnerManager Not Supported : AddSpawner!");
}

void DeadmanMonsterSpawnerManager::AddMonster(const DeadmanMonsterSpawner& stage,
                                              Vector3 position) {
    const DeadmanSpawnerConfig* config = DrawMonster(stage);
    if (!config) {
        return;
    }
    // A copy, since a handler may change the list.
    const std::vector<std::string> buffs = GetAdditionalBuffs();
    Actor* actor = MonsterSpawnerHelper::CreateActor(
        GetGameLogic().GetFightController(), config->Actor, position, buffs, GetEffects(*config));
    if (!actor) {
        return;
    }
    using Self = DeadmanMonsterSpawnerManager;
    _actorMonsterSpawner.Set(
        actor, {&stage, position, actor->OnDestroy.Subscribe(Bind<&Self::OnMonsterDestroy>(this)),
                actor->OnDamage.Subscribe(Bind<&Self::OnMonsterDamage>(this))});
    actor->SetWayId(config->EnableFallDownAnim ? MonsterSpawnerHelper::FallDownWayId : 0);
    actor->Born();
}

void DeadmanMonsterSpawnerManager::OnMonsterDestroy(Actor& actor) {
    const std::optional<Place> place = _actorMonsterSpawner.Take(&actor);
    if (place && place->Stage) {
        AddMonster(*place->Stage->Next, place->Position);
    }
}

// What the monsters deal counts towards the player's total too; levels are balanced for that.
void DeadmanMonsterSpawnerManager::OnMonsterDamage(Actor& /*attacker*/, Actor& /*target*/,
                                                   const AppCore::DamageResult& result) {
    if (FightingPlayer* player = GetGameLogic().GetPlayer()) {
        player->GetPlayerDamageStatistician().IncreaseTotalDamage(result.Blood);
    }
}

} // namespace Wallkeep::DuruderuzOdov
