/*
 * Resolves the names that a skill card holds, for its skill and for each of its levels, into
 * shared defines.
 */
#include "fight_core/definitions/skill_card_define_extensions.h"

#include "base/checks.h"
#include "common/defines/define_manager.h"
#include "fight_core/skills/skill_define.h"

namespace Wallkeep::AppCore {

std::shared_ptr<const SkillDefine> SkillCardDefineExtensions::GetSkillDefine(
    const Models::SkillCardDefine& card) {
    return DefineManager::Instance().GetDefine<SkillDefine>(card.Skill);
}

std::shared_ptr<const SkillCardLevelDefine> SkillCardDefineExtensions::GetLevelDefine(
    const Models::SkillCardDefine& card, int level) {
    // `At` checks the index before the lookup: a card with three levels accepts 0 to 2.
    return DefineManager::Instance().GetDefine<SkillCardLevelDefine>(At(card.Levels, level));
}

} // namespace Wallkeep::AppCore
