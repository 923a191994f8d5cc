/*
 * Lists the fields of a skill card's level and translates its introduction on request.
 */
#include "fight_core/definitions/skill_card_level_define.h"

#include "base/record.h"
#include "common/text/translator.h"

namespace Wallkeep::AppCore {

std::string SkillCardLevelDefine::GetIntroduction() const {
    return Translator::Instance().Translate(IntroductionKey);
}

void SkillCardLevelDefine::DescribeFields(FieldTable<SkillCardLevelDefine>& fields) {
    fields.Base<Models::CustomSkillCardLevelDefine>();
    // Added by hand because the field's name differs from the member's: the member holds a
    // translation key, not the text shown to players.
    fields.Add("Introduction", &SkillCardLevelDefine::IntroductionKey);
    WALLKEEP_FIELD(fields, SpriteAtlas);
    WALLKEEP_FIELD(fields, Icon);
    WALLKEEP_FIELD(fields, CornerMark);
    WALLKEEP_FIELD(fields, CharacterEffects);
    WALLKEEP_FIELD(fields, Buffs);
    WALLKEEP_FIELD(fields, GameEffects);
}

} // namespace Wallkeep::AppCore
