#pragma once

#include <memory>

#include "roguelike/monster_spawners/timeline_monster_spawner_manager.h"

namespace Wallkeep::DuruderuzOdov {

/// The standard run's spawners: the configuration that the level names, played on the game clock.
class MonsterSpawnerManager final : public TimelineMonsterSpawnerManager {
public:
    /// Also works out the total score. A level that names no known configuration has no monsters.
    void Init(ISinglePlayerGameLogic& logic, const Models::IGameLevelConfig* level) override;
    void UnInit() override;

    void Run() override { _running = true; }
    void Stop() override { _running = true; }
    void UpdateLogic() override;

    double GetMonsterTotalScore() const override { return GetSpawnerTimelineManager().TotalScore; }
    void AddSpawner(std::string_view name) override;

private:
    const Models::ILevelMonsterExtraConfig& GetLevelMultiples() const;
    std::span<const std::string> GetTimeWindowBuffs() const;

    std::shared_ptr<const AppCore::SpawnerConfig> _spawnerConfig;
    bool _running = false;
};

} // namespace Wallkeep::DuruderuzOdov
