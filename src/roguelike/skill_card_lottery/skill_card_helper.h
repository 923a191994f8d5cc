#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

namespace SkillCardHelper {

/// By the name of a base card: the other cards of its group, in file order.
using CardGroups =
    std::map<std::string, std::vector<std::shared_ptr<const SkillCardDefine>>, std::less<>>;

/// Leaves out the cards that the drop scheme lists, if one is named.
CardGroups GetAllSkillCardsGroup(std::string_view excludeSkillCardLottery);

/// The base card of the pet in the weapon slot, at that pet's quality. Null when there is none.
std::shared_ptr<const SkillCardDefine> GetWeapenBaseSkillCard(const IPlayer& player);

/// Why the weapon card of `player`'s weapon pet was not drawn, naming the content to look at.
/// Empty when the cause is a name that the content check has already said where it is written.
std::string DescribeUndrawableWeaponCard(const IPlayer& player,
                                         const GameConfigPropertyManager& config,
                                         const PetHeroManager& petHeroManager);

/// Levels count from 0. Null, after an error line, when content lacks the card or that level.
std::shared_ptr<const SkillCardLevelDefine> FindLevelDefine(std::string_view cardName, int level);

} // namespace SkillCardHelper

} // namespace Wallkeep::DuruderuzOdov
