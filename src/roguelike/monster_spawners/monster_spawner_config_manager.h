#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/containers/logic_dictionary.h"
#include "fight_core/definitions/monster_spawner.h"

namespace Wallkeep::DuruderuzOdov {

/// One stage of a Deadman chain: the monsters from which the next one of a place is drawn.
struct DeadmanMonsterSpawner {
    std::vector<AppCore::DeadmanSpawnerConfig> SpawnersConfig;
    /// The last stage follows itself.
    const DeadmanMonsterSpawner* Next = nullptr;
};

/// The chains of "DeadmanMonsterSpawner.json", each with a stage for every value of `Deaths`, in
/// ascending order.
class MonsterSpawnerConfigManager {
public:
    static constexpr std::string_view FileName = "DeadmanMonsterSpawner.json";

    using File = LogicDictionary<std::string, AppCore::DeadmanSpawner>;

    /// Reads the file, as every manager does, and tells the content check of it. Null when it is
    /// missing.
    static std::shared_ptr<const File> ReadFile();

    /// Reads the file.
    MonsterSpawnerConfigManager();
    MonsterSpawnerConfigManager(const MonsterSpawnerConfigManager&) = delete;

    /// The first stage. Null for an unknown chain, and for an empty one.
    const DeadmanMonsterSpawner* GetMonsterSpawner(std::string_view name) const;
    /// Whether the file has an entry of that name, empty or not.
    bool HasChain(std::string_view name) const { return _spawners.ContainsKey(name); }
    /// The chains' names in file order, for the names that a message offers.
    std::vector<std::string_view> GetChainNames() const {
        std::vector<std::string_view> names;
        for (const std::string& name : _spawners.GetKeys()) {
            names.emplace_back(name);
        }
        return names;
    }

private:
    LogicDictionary<std::string, std::vector<DeadmanMonsterSpawner>> _spawners;
};

} // namespace Wallkeep::DuruderuzOdov
