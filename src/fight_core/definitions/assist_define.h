#pragma once

#include <string>
#include <vector>

#include "common/defines/define.h"
#include "common/defines/value_param.h"
#include "fight_core/characters/character_effect_data.h"
#include "models/fwd.h"

namespace Wallkeep::AppCore {

/// Help that the run gives to a player, as after a losing streak.
struct AssistDefine : Define {
    std::vector<CharacterEffectData> CharacterEffects;
    std::vector<std::string> Buffs;
    std::vector<FloatParam> FloatParams;
    std::vector<StringParam> StringParams;

    static void DescribeFields(FieldTable<AssistDefine>& fields);
};

} // namespace Wallkeep::AppCore
