#include "roguelike/monster_spawners/monster_spawner_manager_base.h"

#include <algorithm>

namespace Wallkeep::DuruderuzOdov {

void MonsterSpawnerManagerBase::SetStartingLine(float halfWidth, Vector3 left, Vector3 right,
                                                int maxColCount) {
    constexpr float DistanceBeyondView = 1.5f;
    constexpr float Depth = 3.0f;
    const float nearEdge = (left.Z + right.Z) * 0.5f + DistanceBeyondView;
    SpawnArea = Rect::FromMinMax(-halfWidth, nearEdge, halfWidth, nearEdge + Depth);
    _colCount = maxColCount;
}

void MonsterSpawnerManagerBase::Init(ISinglePlayerGameLogic& logic,
                                     const Models::IGameLevelConfig* /*level*/) {
    _gameLogic = &logic;
}

void MonsterSpawnerManagerBase::AddAdditionalBuff(std::string_view buffName) {
    _additionalBuffs.emplace_back(buffName);
}

void MonsterSpawnerManagerBase::RemoveAdditionalBuff(std::string_view buffName) {
    const auto first = std::ranges::find(_additionalBuffs, buffName);
    if (first != _additionalBuffs.end()) {
        _additionalBuffs.erase(first);
    }
}

} // namespace Wallkeep::DuruderuzOdov
