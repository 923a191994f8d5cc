#pragma once

#include <vector>

#include "common/defines/value_param.h"
#include "fight_core/entities/game_define.h"

namespace Wallkeep::AppCore {

struct AIDefine : GameDefine {
    /// Seconds. A brain without a positive interval thinks only when it is told to.
    float ThinkInterval = 0.0f;
    /// When it is the greater, each brain draws its interval from between the two.
    float MaxThinkInterval = 0.0f;
    std::vector<FloatParam> FloatParams;
    std::vector<StringParam> StringParams;

    static void DescribeFields(FieldTable<AIDefine>& fields);
};

} // namespace Wallkeep::AppCore
