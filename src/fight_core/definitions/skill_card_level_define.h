#pragma once

#include <string>
#include <vector>

#include "fight_core/definitions/game_effect.h"
#include "models/defines/skill_card_define.h"

namespace Wallkeep::AppCore {

/// What taking one level of a skill card grants.
struct SkillCardLevelDefine : Models::CustomSkillCardLevelDefine {
    std::string IntroductionKey;
    std::string SpriteAtlas;
    std::string Icon;
    std::string CornerMark;

    // For the hero that takes the card.
    std::vector<CharacterEffectData> CharacterEffects;
    std::vector<std::string> Buffs;

    std::vector<GameEffectData> GameEffects;

    /// Translated on every call.
    std::string GetIntroduction() const;

    static void DescribeFields(FieldTable<SkillCardLevelDefine>& fields);
};

} // namespace Wallkeep::AppCore
