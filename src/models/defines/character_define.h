#pragma once

#include <string>

#include "common/defines/define.h"
#include "models/character_type.h"
#include "models/fwd.h"

namespace Wallkeep::Models {

/// A characteristic that an artifact or a codex entry adds to; the record holds the amount.
struct CharacterDefine : Define {
    CharacterType Type{};
    std::string EffectSection;
    std::string EffectName;
    CharacterEffectStyle EffectStyle{};
    /// Scales the amount for display.
    float DisplayFactor = 0.0f;

    static void DescribeFields(FieldTable<CharacterDefine>& fields);
};

} // namespace Wallkeep::Models
