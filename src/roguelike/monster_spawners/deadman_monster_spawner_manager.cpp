/*
 * Fills a fixed formation with monsters and keeps its places filled through events instead of
 * frame updates. Init loads the formation and the field's bounds, which Run needs to turn each
 * cell into a position and a first stage for AddMonster. Each monster is recorded in
 * _actorMonsterSpawner with its stage and position; when it is destroyed, its entry is taken out
 * and the next stage is born at the same position, until UnInit ends the replacing.
 */
#include "roguelike/monster_spawners/deadman_monster_spawner_manager.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/exception.h"
#include "base/format.h"
#include "base/numerics.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/defines/content_references.h"
#include "common/random/probability_selector.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/definitions/config_consts.h"
#include "fight_core/definitions/content_tables.h"
#include "models/chapters/deadman_level.h"
#include "roguelike/game_logic/level_look_ups.h"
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
    // By reference, because the selector is given the addresses: the result points into the
    // stage's own list and is valid only as long as that list.
    for (const DeadmanSpawnerConfig& config : stage.SpawnersConfig) {
        if (config.Weight > 0) {
            selector.AddCapped(&config, config.Weight);
        }
    }
    return selector.Select(false);
}

// The effect carries what the multiple adds to one: 3 gives a factor of 2, and 1 needs no effect
// at all.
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
    const auto& deadmanLevel =
        Require(dynamic_cast<const Models::DeadmanLevel*>(level), "The Deadman level");
    _formationName = deadmanLevel.Formation;
    _monsterFormation = MonsterSpawnerHelper::LoadFormation(
        _formationName, AppCore::ContentTables::DeadmanFormation);
    if (!_monsterFormation) {
        throw InvalidDataException(Format("{0}.Formation: there is no formation file '{1}.json'.",
                                          LevelLookUps::Describe(deadmanLevel),
                                          ShownName{_formationName}));
    }
    _fightRect = logic.GetFightController().HitBorder;
}

// The entries and their subscriptions stay, so damage dealt by the remaining monsters is still
// counted. With a null stage, OnMonsterDestroy removes the entry and creates nothing.
void DeadmanMonsterSpawnerManager::UnInit() {
    for (Place& place : _actorMonsterSpawner.GetValues()) {
        place.Stage = nullptr;
    }
}

void DeadmanMonsterSpawnerManager::Run() {
    // As the conveyor does: without columns the cells would stand at positions that are not
    // numbers, and without width all at one point.
    if (GetColCount() <= 0 || !(SpawnArea.GetXMax() > SpawnArea.GetXMin())) {
        SayContentErrorOnce(
            "{0}: the spawn area has no width or no columns, so the Deadman formation is not "
            "placed.",
            DescribeSpawnArea());
        return;
    }
    // The cell size comes from the spawn area but the origin from the visible field. A spawn area
    // 12 wide with 6 columns gives cells of 2, so in a field that starts at x -6 the origin is at
    // x -5, the centre of its first cell.
    const float cellWidth =
        (SpawnArea.GetXMax() - SpawnArea.GetXMin()) / static_cast<float>(GetColCount());
    const Vector3 origin(_fightRect.GetXMin() + cellWidth * 0.5f, 0.0f,
                         _fightRect.GetYMin() + cellWidth * 0.5f);

    const auto& cells = Require(_monsterFormation, "The Deadman level's formation").Cells;
    // Names of chains without stages that this run has already met, so that each is handled once
    // however many cells use it. The views point into the formation's cells, which outlive them.
    std::vector<std::string_view> emptyChains;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::string& name = cells[i].ActorName;
        // A null stage has two causes, told apart by HasChain: the name has no entry, or its entry
        // has no stages. Either way only this cell stays empty and the loop goes on.
        if (const auto* stage = _monsterSpawnerConfigManager.GetMonsterSpawner(name)) {
            AddMonster(*stage,
                       MonsterSpawnerHelper::GetPositionByOffset(origin, cells[i].Pos, cellWidth));
        } else if (!_monsterSpawnerConfigManager.HasChain(name)) {
            // Said where it is written, when the content check has read the formation.
            if (!ContentReferences::Instance().WasReported(
                    name, AppCore::ContentTables::DeadmanSpawnerKind)) {
                SayContentErrorOnce(
                    "deadman monsterSpawner : '{0}' not found ! {1}.json: Cells[{2}].ActorName "
                    "names no entry of {3}{4}",
                    ShownName{name}, _formationName, i, MonsterSpawnerConfigManager::FileName,
                    OfferNearest(name, _monsterSpawnerConfigManager.GetChainNames()));
            }
        } else if (std::ranges::find(emptyChains, name) == emptyChains.end()) {
            emptyChains.push_back(name);
            SayContentErrorOnce(
                "{0}: {1}: \"Spawners\" is empty, so its places in {2}.json stay empty.",
                MonsterSpawnerConfigManager::FileName, ShownName{name}, _formationName);
        }
    }
}

void DeadmanMonsterSpawnerManager::AddSpawner(std::string_view name) {
    SayContentErrorOnce(
        "DeadmanMonsterSpawnerManager Not Supported : AddSpawner! The entry '{0}' of {1} is not "
        "added to a Deadman run.",
        ShownName{name}, AppCore::ConfigConsts::MonsterSpawner);
}

// Used both for the first filling and for replacements. If the draw or the creation yields
// nothing, no entry is made, so no later destruction leads back to this position and it stays
// empty.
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
    // Recorded and subscribed before Born, so a monster destroyed during its own birth is still
    // found by OnMonsterDestroy and followed by the next stage. The entry keeps the stage's
    // address, so the stage must outlive it.
    _actorMonsterSpawner.Set(
        actor, {&stage, position, actor->OnDestroy.Subscribe(Bind<&Self::OnMonsterDestroy>(this)),
                actor->OnDamage.Subscribe(Bind<&Self::OnMonsterDamage>(this))});
    actor->SetWayId(config->EnableFallDownAnim ? MonsterSpawnerHelper::FallDownWayId : 0);
    actor->Born();
}

void DeadmanMonsterSpawnerManager::OnMonsterDestroy(Actor& actor) {
    // Taken out before AddMonster, which writes to the same dictionary. The local keeps the stage
    // and position usable after the entry is gone; an actor without an entry is ignored.
    const std::optional<Place> place = _actorMonsterSpawner.Take(&actor);
    if (place && place->Stage) {
        // Next is followed without a test, so each stage of a chain needs one, the last included.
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
