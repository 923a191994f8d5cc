#pragma once

#include "fight_core/entities/game_define.h"

namespace Wallkeep::AppCore {

/// What a link is made from. Its template carries a `LineRenderer`.
struct LinkDefine : GameDefine {
    /// Seconds; 0 for no limit.
    float Duration = 0.0f;

    static void DescribeFields(FieldTable<LinkDefine>& fields);
};

} // namespace Wallkeep::AppCore
