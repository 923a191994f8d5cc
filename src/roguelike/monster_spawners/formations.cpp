/*
 * Loads each formation that the spawner files and the Deadman levels name, and drops the results,
 * since only what loading reports matters here. The two passes use different loaders and separate
 * sets of names, so a name is loaded at most once in each pass.
 */
#include "roguelike/monster_spawners/formations.h"

#include <exception>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "base/text.h"
#include "common/core/logger.h"
#include "fight_core/definitions/config_consts.h"
#include "fight_core/definitions/content_tables.h"
#include "models/chapters/deadman_chapter_manager.h"
#include "models/chapters/deadman_level.h"
#include "roguelike/monster_spawners/monster_spawner_config_manager.h"
#include "roguelike/monster_spawners/monster_spawner_helper.h"
#include "roguelike/monster_spawners/spawner_timeline_manager.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

void ReadLineFormations() {
    struct File {
        std::string_view Name;
        std::string_view Table;
    };
    constexpr File files[] = {
        {AppCore::ConfigConsts::MonsterSpawner, AppCore::ContentTables::MonsterSpawners},
        {AppCore::ConfigConsts::AbysChallengeMonsterSpawner,
         AppCore::ContentTables::ChallengeSpawners},
    };
    // Shared by both files: if the first names A and B and the second B and C, B is loaded only
    // for the first.
    std::set<std::string, std::less<>> read;
    for (const File& file : files) {
        const auto spawners = ReadSpawnerFile(file.Name, file.Table);
        // A file that gives no spawners is passed over, and the other is still read.
        if (!spawners) {
            continue;
        }
        for (const auto& entry : *spawners) {
            for (const AppCore::MonsterSpawner& line : entry.Value.Spawners) {
                if (read.insert(line.Formation).second) {
                    MonsterSpawnerHelper::TryLoadLineFormation(line.Formation);
                }
            }
        }
    }
}

/// A bad file is said as a Deadman run says it, which then cannot set out.
void ReadDeadmanFormations() {
    // Read ahead of the formations, because their cells name these chains.
    MonsterSpawnerConfigManager::ReadFile();
    std::set<std::string, std::less<>> read;
    for (const Models::DeadmanLevel* level :
         Models::DeadmanChapterManager::Instance().GetLevels()) {
        const std::string& name = level->Formation;
        // The name is marked before loading, so a formation that fails is not tried again for
        // another level that shares it. Empty names never enter the set.
        if (name.empty() || !read.insert(name).second) {
            continue;
        }
        // Caught for each level separately, so one bad file does not keep the remaining formations
        // from being read.
        try {
            MonsterSpawnerHelper::LoadFormation(name, AppCore::ContentTables::DeadmanFormation);
        } catch (...) {
            Logger::Instance().LogException(std::current_exception());
        }
    }
}

} // namespace

void ReadFormations() {
    ReadLineFormations();
    ReadDeadmanFormations();
}

} // namespace Wallkeep::DuruderuzOdov
