#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "fight_core/characters/character_effect_data.h"
#include "fight_core/definitions/monster_formation.h"
#include "platform/engine/vector3.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// The factors that a spawner puts on its monsters. None stands for a multiple of 1.
struct MonsterEffects {
    std::optional<CharacterEffectData> BloodEffectData{};
    std::optional<CharacterEffectData> AttackForceEffectData{};
    std::optional<CharacterEffectData> BaseDefenseEffectData{};
};

namespace MonsterSpawnerHelper {

/// The way id for which the view lets a monster fall from the sky.
inline constexpr int FallDownWayId = 1000;

/// An unborn monster that faces the wall. Null when the fight makes none.
Actor* CreateActor(ISingleFightController& fightController, std::string_view defineName,
                   Vector3 position, std::span<const std::string> buffNames,
                   const MonsterEffects& effects);

/// On the ground.
Vector3 GetPositionByOffset(Vector3 origin, AppCore::Vector2Int offset, float cellWidth);

/// `name` is the file's, without ".json"; `table` is what its cells name (one of
/// `AppCore::ContentTables`). Null for a missing file; a bad one throws.
std::shared_ptr<const AppCore::MonsterFormation> LoadFormation(std::string_view name,
                                                               std::string_view table);
/// A spawner line's formation, as `LoadFormation` reads it with the table of the cells that name
/// actors; null also for an empty name, and for a bad file, which is logged as an exception and
/// then as the error "Load Config 'Wedge.json' Error !".
std::shared_ptr<const AppCore::MonsterFormation> TryLoadLineFormation(std::string_view name);

} // namespace MonsterSpawnerHelper

} // namespace Wallkeep::DuruderuzOdov
