/*
 * Walks the lines of both spawner files and loads each distinct formation once. The loaded
 * formations are not kept here: the call matters for the content checks and error messages that
 * loading brings about.
 */
#include "roguelike/monster_spawners/spawner_formations.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "fight_core/definitions/config_consts.h"
#include "fight_core/definitions/content_tables.h"
#include "roguelike/monster_spawners/monster_spawner_helper.h"
#include "roguelike/monster_spawners/spawner_timeline_manager.h"

namespace Wallkeep::DuruderuzOdov {

void ReadSpawnerFormations() {
    struct File {
        std::string_view Name;
        std::string_view Table;
    };
    constexpr File files[] = {
        {AppCore::ConfigConsts::MonsterSpawner, AppCore::ContentTables::MonsterSpawners},
        {AppCore::ConfigConsts::AbysChallengeMonsterSpawner,
         AppCore::ContentTables::ChallengeSpawners},
    };
    // Shared by both files, so a formation that both name is still loaded once.
    std::set<std::string, std::less<>> read;
    for (const File& file : files) {
        const auto spawners = ReadSpawnerFile(file.Name, file.Table);
        if (!spawners) {
            // A file that cannot be had does not keep the other from being walked.
            continue;
        }
        for (const auto& entry : *spawners) {
            for (const AppCore::MonsterSpawner& line : entry.Value.Spawners) {
                // An empty name passes here once and loads nothing.
                if (read.insert(line.Formation).second) {
                    MonsterSpawnerHelper::TryLoadLineFormation(line.Formation);
                }
            }
        }
    }
}

} // namespace Wallkeep::DuruderuzOdov
