/*
 * Holds the state that the spawners share: the spawn rectangle, the column count, the game logic
 * and the list of extra buffs. `SetStartingLine` and the buff methods work without game logic,
 * whereas the two describing methods reach the level through it and so throw before `Init`.
 */
#include "roguelike/monster_spawners/monster_spawner_manager_base.h"

#include <algorithm>

#include "base/format.h"
#include "models/chapters/level_config.h"
#include "roguelike/game_logic/level_look_ups.h"
#include "roguelike/game_logic/single_player_game_logic.h"

namespace Wallkeep::DuruderuzOdov {

void MonsterSpawnerManagerBase::SetStartingLine(float halfWidth, Vector3 left, Vector3 right,
                                                int maxColCount) {
    constexpr float DistanceBeyondView = 1.5f;
    constexpr float Depth = 3.0f;
    // The corners' z values are averaged: 10 and 12 give a near edge of 12.5, so the area reaches
    // from 12.5 to 15.5.
    const float nearEdge = (left.Z + right.Z) * 0.5f + DistanceBeyondView;
    SpawnArea = Rect::FromMinMax(-halfWidth, nearEdge, halfWidth, nearEdge + Depth);
    _colCount = maxColCount;
}

void MonsterSpawnerManagerBase::Init(ISinglePlayerGameLogic& logic,
                                     const Models::IGameLevelConfig* /*level*/) {
    // Only the address is kept, so the logic must outlive its use here.
    _gameLogic = &logic;
}

std::string MonsterSpawnerManagerBase::DescribeLevel() const {
    return LevelLookUps::Describe(GetGameLogic().GetLevelConfig());
}

std::string MonsterSpawnerManagerBase::DescribeSpawnArea() const {
    const Models::IGameLevelConfig& level = GetGameLogic().GetLevelConfig();
    const std::string described = LevelLookUps::Describe(level);
    // A level without stance settings is described by its name alone.
    const auto* stance = dynamic_cast<const Models::ILevelMonsterStanceConfig*>(&level);
    if (!stance) {
        return described;
    }
    return Format("{0} (Columns {1}, ColumnWidth {2}, Spacing {3})", described, stance->Columns,
                  stance->ColumnWidth, stance->Spacing);
}

void MonsterSpawnerManagerBase::AddAdditionalBuff(std::string_view buffName) {
    _additionalBuffs.emplace_back(buffName);
}

void MonsterSpawnerManagerBase::RemoveAdditionalBuff(std::string_view buffName) {
    // One match goes per call: removing "a" from "a", "b", "a" leaves "b", "a". An unknown name
    // changes nothing.
    const auto first = std::ranges::find(_additionalBuffs, buffName);
    if (first != _additionalBuffs.end()) {
        _additionalBuffs.erase(first);
    }
}

} // namespace Wallkeep::DuruderuzOdov
