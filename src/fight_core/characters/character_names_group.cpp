/*
 * Reads the groups of effect names once, when the table is built, and then answers lookups from
 * memory. Each group's items are flattened into a list of plain names under the group's key.
 */
#include "fight_core/characters/character_names_group.h"

#include <map>

#include "base/record.h"
#include "common/defines/config_manager.h"

namespace Wallkeep::AppCore {

CharacterNamesGroupTable::CharacterNamesGroupTable() {
    using File = std::map<std::string, CharacterNamesGroup>;
    const auto file = ConfigManager::Instance().Get<File>(CharacterNamesGroupFileName, true);
    if (!file) {
        return;
    }
    for (const auto& [name, group] : *file) {
        // The entry is made even when the group lists no names, so such a group is found as an
        // empty list and not as null.
        std::vector<std::string>& members = _groups[name];
        for (const CharacterNamesGroup::Item& item : group.Names) {
            members.push_back(item.Name);
        }
    }
}

const std::vector<std::string>* CharacterNamesGroupTable::TryGetCharacterNameGroup(
    std::string_view name) const {
    const auto found = _groups.find(name);
    return found != _groups.end() ? &found->second : nullptr;
}

void CharacterNamesGroup::Item::DescribeFields(FieldTable<Item>& fields) {
    WALLKEEP_FIELD(fields, Name);
}

void CharacterNamesGroup::DescribeFields(FieldTable<CharacterNamesGroup>& fields) {
    WALLKEEP_FIELD(fields, Names);
}

} // namespace Wallkeep::AppCore
