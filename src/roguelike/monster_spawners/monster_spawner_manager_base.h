#pragma once

#include <string>
#include <vector>

#include "base/checks.h"
#include "platform/engine/rect.h"
#include "roguelike/monster_spawners/monster_spawner_manager_interface.h"

namespace Wallkeep::DuruderuzOdov {

/// What the spawners of all modes have: the spawn area and the monsters' extra buffs.
class MonsterSpawnerManagerBase : public IMonsterSpawnerManager {
public:
    /// On the ground, with y for the world's z.
    Rect SpawnArea;

    void SetStartingLine(float halfWidth, Vector3 left, Vector3 right, int maxColCount) final;
    void Init(ISinglePlayerGameLogic& logic, const Models::IGameLevelConfig* level) override;

    void Stop() override {}
    double GetMonsterTotalScore() const override { return 0.0; }

    void AddAdditionalBuff(std::string_view buffName) final;
    void RemoveAdditionalBuff(std::string_view buffName) final;
    const std::vector<std::string>& GetAdditionalBuffs() const { return _additionalBuffs; }

protected:
    /// Throws `NullReferenceException` before `Init`.
    ISinglePlayerGameLogic& GetGameLogic() const {
        return Require(_gameLogic, "The spawners' game logic");
    }
    int GetColCount() const { return _colCount; }
    /// The logic's level and what it gives the spawn area, for messages about what does not fit:
    /// "RoguelikeLevels.json: Orchard (Columns 8, ColumnWidth 1.4, Spacing 0)".
    std::string DescribeSpawnArea() const;
    /// The logic's level, for messages: "RoguelikeLevels.json: Orchard".
    std::string DescribeLevel() const;

private:
    ISinglePlayerGameLogic* _gameLogic = nullptr;
    int _colCount = 8;
    std::vector<std::string> _additionalBuffs;
};

} // namespace Wallkeep::DuruderuzOdov
