#pragma once

#include <memory>

#include "fight_core/definitions/skill_card_level_define.h"

namespace Wallkeep::AppCore {

struct SkillDefine;

namespace SkillCardDefineExtensions {

std::shared_ptr<const SkillDefine> GetSkillDefine(const Models::SkillCardDefine& card);
/// Levels count from 0; one that the card lacks throws `ArgumentOutOfRangeException`.
std::shared_ptr<const SkillCardLevelDefine> GetLevelDefine(const Models::SkillCardDefine& card,
                                                           int level);

} // namespace SkillCardDefineExtensions

} // namespace Wallkeep::AppCore
