#pragma once

#include <string>
#include <vector>

#include "fight_core/actors/actor_type.h"
#include "fight_core/actors/union_type.h"
#include "fight_core/entities/game_define.h"

namespace Wallkeep::AppCore {

/// What a halo is made from. Times are in seconds.
struct HaloDefine : GameDefine {
    /// 0 for no limit.
    float Duration = 0.0f;
    float Radius = 0.0f;
    ActorType TargetType{};
    AppCore::UnionType UnionType{};
    /// The halo looks around once in this many logic frames.
    int FrameCount = 0;
    /// What each target holds for as long as it is inside.
    std::vector<std::string> Buffs;
    /// The halo ends when its owner dies.
    bool RemoveOnDead = false;
    /// The simulation does not read it.
    std::string Dart;
    // The countdown and the skill of a `DelayFireSkillHalo`.
    float DelayTriggerTime = 0.0f;
    std::string DelaySkill;

    static void DescribeFields(FieldTable<HaloDefine>& fields);
};

} // namespace Wallkeep::AppCore
