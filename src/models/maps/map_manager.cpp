/*
 * Loads the maps from a content file into a table of shared, immutable entries and serves lookups
 * and visits from it.
 */
#include "models/maps/map_manager.h"

#include <string>
#include <utility>
#include <vector>

#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "models/content_tables.h"

namespace Wallkeep::Models {

void MapManager::Start(std::string_view fileName) {
    _maps.Clear();
    _fileName = fileName;
    using File = std::vector<std::pair<std::string, Map>>;
    // Without it no run could be played, and each would say so in its own terms.
    const auto file = ConfigManager::Instance().GetRequired<File>(fileName, false);
    // Reached after a successful read, so a file that fails to load is not registered for
    // reference checks.
    ContentReferences::Instance().AddFile(fileName, ContentTables::Maps);
    for (auto& [name, map] : *file) {
        // Must come before the move below, which hands the whole map over to the shared entry.
        map.Name = name;
        _maps.Set(name, std::make_shared<const Map>(std::move(map)));
    }
}

void MapManager::Stop() {
    // Drops the table's own references; `_fileName` keeps its value.
    _maps.Clear();
}

std::shared_ptr<const Map> MapManager::GetMapByName(std::string_view name) const {
    return _maps.GetValueOrDefault(name);
}

void MapManager::ForeachMaps(FunctionRef<bool(const Map&)> visit) const {
    for (const auto& map : _maps.GetValues()) {
        if (!visit(*map)) {
            return;
        }
    }
}

} // namespace Wallkeep::Models
