/*
 * Loads which view template each hero shows with each weapon, and answers look-ups by those two
 * names. `Start` fills a table of heroes, each with its own map of weapons, and `GetItem` reads
 * it.
 */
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
        // Creates the hero's map on first sight; a known hero's is emptied, so weapons that the
        // file no longer lists for it disappear.
        Weapons& weapons = _table[hero];
        weapons.clear();
        // Has to come before the filling: `emplace` would silently keep the first of two entries
        // for one weapon.
        RefuseRepeatedNames(items, &HeroWeaponItem::Weapon,
                            Format("{0}: {1}", fileName, ShownName{hero}), "Weapon", "weapon");
        for (HeroWeaponItem item : items) {
            // The key wins over a `Hero` written inside the entry.
            item.Hero = hero;
            weapons.emplace(item.Weapon, item);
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
    // Points into the table, so it stays valid only until `Start` loads this hero again.
    return item != weapons->second.end() ? &item->second : nullptr;
}

void HeroWeaponItem::DescribeFields(FieldTable<HeroWeaponItem>& fields) {
    WALLKEEP_FIELD(fields, Hero);
    WALLKEEP_FIELD(fields, Weapon);
    WALLKEEP_FIELD(fields, Template);
}

} // namespace Wallkeep::AppCore
