#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "roguelike/skill_card_lottery/skill_card_helper.h"

namespace Wallkeep::DuruderuzOdov {

/// The card levels that a run starts with. A level that is listed twice counts twice; one that
/// content lacks is logged and left out, and so is the weapon's group of a player without one.
class ISkillCardPoolSource {
public:
    virtual ~ISkillCardPoolSource() = default;

    auto begin() const { return _levelDefines.begin(); }
    auto end() const { return _levelDefines.end(); }

protected:
    ISkillCardPoolSource() = default;

    void Add(std::string_view cardName, int level);
    void AddWeaponGroup(const IPlayer& player, const SkillCardHelper::CardGroups& groups);

private:
    std::vector<std::shared_ptr<const SkillCardLevelDefine>> _levelDefines;
};

/// The player's own cards at their levels, then those of the weapon's group at level 0.
class PlayerBagSkillCardPoolSource final : public ISkillCardPoolSource {
public:
    explicit PlayerBagSkillCardPoolSource(const IPlayer& player);
};

/// The groups that a drop scheme lists, owned or not, then the weapon's group.
class DeadmanSkillCardPoolSource final : public ISkillCardPoolSource {
public:
    DeadmanSkillCardPoolSource(const IPlayer& player, std::string_view skillCardLottery,
                               std::string_view excludeSkillCardLottery);
};

} // namespace Wallkeep::DuruderuzOdov
