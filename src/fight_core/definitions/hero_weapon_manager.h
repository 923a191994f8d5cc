#pragma once

#include <map>
#include <string>
#include <string_view>

#include "common/core/singleton.h"
#include "models/fwd.h"

namespace Wallkeep::AppCore {

/// The view template that a hero shows with a weapon. Both go by their pet definitions' names.
struct HeroWeaponItem {
    /// Set from the file's key.
    std::string Hero;
    std::string Weapon;
    std::string Template;

    static void DescribeFields(FieldTable<HeroWeaponItem>& fields);
};

/// The heroes' looks with each weapon.
class HeroWeaponManager : public Singleton<HeroWeaponManager> {
public:
    /// Replaces the heroes that the file names and keeps the others. A weapon that is listed twice
    /// for one hero throws `ArgumentException`.
    void Start(std::string_view fileName);
    void Stop() {}

    /// Null when the hero or the weapon is unknown.
    const HeroWeaponItem* GetItem(std::string_view hero, std::string_view weapon) const;

private:
    using Weapons = std::map<std::string, HeroWeaponItem, std::less<>>;

    std::map<std::string, Weapons, std::less<>> _table;
};

} // namespace Wallkeep::AppCore
