/*
 * Leads from a card's level define to its card and on to the skill; FindSkill goes through
 * GetCard, so a missing card fails the same way in both.
 */
#include "roguelike/curio/card_levels.h"

#include "base/checks.h"
#include "fight_core/definitions/skill_card_define_extensions.h"

namespace Wallkeep::DuruderuzOdov::CardLevels {

const SkillCardDefine& GetCard(const SkillCardLevelDefine& level) {
    // The define manager keeps it.
    return Require(level.GetSkillCardDefine().get(), "The level's skill card");
}

std::shared_ptr<const AppCore::SkillDefine> FindSkill(const SkillCardLevelDefine& level) {
    return AppCore::SkillCardDefineExtensions::GetSkillDefine(GetCard(level));
}

} // namespace Wallkeep::DuruderuzOdov::CardLevels
