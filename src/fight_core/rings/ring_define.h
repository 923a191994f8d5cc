#pragma once

#include <string>

#include "fight_core/entities/game_define.h"

namespace Wallkeep::AppCore {

struct RingDefine : GameDefine {
    /// The ring starts here, so it shrinks first when `EndRadius` is the smaller.
    float BeginRadius = 0.0f;
    float EndRadius = 0.0f;
    /// Units of radius per second.
    float Speed = 0.0f;
    /// The number of passes; 0 for no limit.
    int MaxTimes = 0;
    /// The resource name of the effect, which shows in both directions.
    std::string ZoomInEffectRes;
    /// The simulation does not read it.
    std::string ZoomOutEffectRes;
    // The ring ends when its owner walks, or takes damage.
    bool RemoveOnMove = false;
    bool RemoveOnDamage = false;

    static void DescribeFields(FieldTable<RingDefine>& fields);
};

} // namespace Wallkeep::AppCore
