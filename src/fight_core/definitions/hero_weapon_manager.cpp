#include "fight_core/definitions/hero_weapon_manager.h"

#include <utility>
#include <vector>

#include "base/exception.h"
#include "base/format.h"
#include "base/record.h"
#include "base/text.h"
#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "fight_core/definitions/content_tables.h"

namespace Wallkeep::AppCore {

void HeroWeaponManager::Start(std::string_view fileName) {
    using File = std::vector<std::pair<std::string, std::vector<HeroWeaponItem>>>;
    const auto file = ConfigManager::Instance().GetRequired<File>(fileName, true);
    ContentReferences::Instance().CheckFile(fileName, ContentTables::HeroWeapons);
    for (const auto& [hero, items] : *file) {
        Weapons& weapons = _table[hero];
        weapons.clear();
        for (std::size_t index = 0; index < items.size(); ++index) {
            HeroWeaponItem item = items[index];
            item.Hero = hero;
            if (!weapons.emplace(item.Weapon, item).second) {
                throw InvalidDataException(
                    Format("{0}: {1}[{2}].Weapon: the hero lists the weapon '{3}' twice.", fileName,
                           ShownName{hero}, index, ShownName{item.Weapon}));
            }
        }
    }
}

const HeroWeaponItem* HeroWeaponManager::GetItem(std::string_view hero,
                                                 std::string_view weapon) const {
    const auto weapons = _table.find(hero);
    if (weapons == _table.end()) {
        return nullptr;
    }
    const auto item = weapons->second.find(weapon);
    return item != weapons->second.end() ? &item->second : nullptr;
}

void HeroWeaponItem::DescribeFields(FieldTable<HeroWeaponItem>& fields) {
    WALLKEEP_FIELD(fields, Hero);
    WALLKEEP_FIELD(fields, Weapon);
    WALLKEEP_FIELD(fields, Template);
}

} // namespace Wallkeep::AppCore
