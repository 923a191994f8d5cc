/*
 * Groups each chain's configs into stages by `Deaths` and links the stages through `Next`; a
 * lookup then enters a chain at its first stage. The constructor does all the building, and the
 * stages handed out stay owned by the manager.
 */
#include "roguelike/monster_spawners/monster_spawner_config_manager.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>

#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "fight_core/definitions/content_tables.h"

namespace Wallkeep::DuruderuzOdov {

std::shared_ptr<const MonsterSpawnerConfigManager::File> MonsterSpawnerConfigManager::ReadFile() {
    auto file = ConfigManager::Instance().Get<File>(FileName, true);
    if (file) {
        ContentReferences::Instance().CheckFile(FileName, AppCore::ContentTables::DeadmanSpawners);
    }
    return file;
}

MonsterSpawnerConfigManager::MonsterSpawnerConfigManager() {
    const auto file = ReadFile();
    if (!file) {
        return;
    }
    for (const auto& [name, chain] : *file) {
        std::map<int, DeadmanMonsterSpawner> byDeaths;
        for (const AppCore::DeadmanSpawnerConfig& config : chain.Spawners) {
            // Configs with equal `Deaths` share a stage in file order: 5, 0, 5 give a stage for 0,
            // then one for 5 with two configs.
            byDeaths[config.Deaths].SpawnersConfig.push_back(config);
        }
        std::vector<DeadmanMonsterSpawner>& stages = _spawners.GetOrAdd(name);
        for (auto& [deaths, stage] : byDeaths) {
            stages.push_back(std::move(stage));
        }
        // Linked only once the vector has stopped growing, since a `push_back` may move the stages
        // and leave `Next` dangling.
        for (std::size_t i = 0; i < stages.size(); ++i) {
            stages[i].Next = &stages[std::min(i + 1, stages.size() - 1)];
        }
    }
}

const DeadmanMonsterSpawner* MonsterSpawnerConfigManager::GetMonsterSpawner(
    std::string_view name) const {
    const auto* stages = _spawners.TryGetValue(name);
    return stages && !stages->empty() ? &stages->front() : nullptr;
}

} // namespace Wallkeep::DuruderuzOdov
