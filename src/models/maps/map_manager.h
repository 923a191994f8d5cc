#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/function_ref.h"
#include "common/containers/logic_dictionary.h"
#include "common/core/singleton.h"
#include "models/maps/map.h"

namespace Wallkeep::Models {

/// Every map, by name. It starts before the chapter managers, whose levels link to their maps.
class MapManager : public Singleton<MapManager> {
public:
    /// In file order. Levels and fight controllers share a map, so that it outlives a reload.
    using MapTable = LogicDictionary<std::string, std::shared_ptr<const Map>>;

    /// Replaces the table with a fresh reading of the file. A missing file leaves it empty, and
    /// throws `InvalidDataException` ("Maps.json is missing.").
    void Start(std::string_view fileName);
    void Stop();

    const MapTable& GetMaps() const { return _maps; }
    /// As `Start` was given it, for messages about the maps' content.
    const std::string& GetFileName() const { return _fileName; }
    /// Null for an unknown name.
    std::shared_ptr<const Map> GetMapByName(std::string_view name) const;
    /// Stops at the first call that returns false.
    void ForeachMaps(FunctionRef<bool(const Map&)> visit) const;

private:
    MapTable _maps;
    std::string _fileName;
};

} // namespace Wallkeep::Models
