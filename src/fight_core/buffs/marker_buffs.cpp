/*
 * Gives the marker kinds their one-time action on being added, their scaled duration and their
 * registered type names. The halt and the cancel happen once, so any lasting effect depends on
 * other code finding the buff held.
 */
#include "fight_core/buffs/marker_buffs.h"

#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff_kinds.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {

// `StopWalkBuff` and `DazeBuff` inherit this, so a change here reaches them too.
void StopAIWalkBuff::DoAdded() {
    GetActor().Stand();
}

void DisableNormalSkillBuff::DoAdded() {
    // Without a normal skill there is nothing to cancel, and the buff is still held.
    if (Skill* skill = GetActor().GetNormalSkill()) {
        skill->Cancel();
    }
}

float DisableNormalSkillWithDurationBuff::GetDuration() const {
    // The qualified call avoids endless recursion into this override. A factor of 1.5 turns 4 into
    // 6.
    return GetDurationFactor() * DisableNormalSkillBuff::GetDuration();
}

void RegisterMarkerBuffs(TypeModule& types) {
    types.Add<InvincibleBuff, Buff>("AppCore.Buffs.InvincibleBuff");
    types.Add<MagicImmunityBuff, Buff>("AppCore.Buffs.MagicImmunityBuff");
    types.Add<PhysicalImmunityBuff, Buff>("AppCore.Buffs.PhysicalImmunityBuff");
    types.Add<JackupImmunityBuff, Buff>("AppCore.Buffs.JackupImmunityBuff");
    types.Add<FallbackImmunityBuff, Buff>("AppCore.Buffs.FallbackImmunityBuff");
    types.Add<PullImmunityBuff, Buff>("AppCore.Buffs.PullImmunityBuff");
    types.Add<DisableTreatBuff, Buff>("AppCore.Buffs.DisableTreatBuff");
    types.Add<IgnoreDyBlockBuff, Buff>("AppCore.Buffs.IgnoreDyBlockBuff");
    types.Add<StopAIWalkBuff, Buff>("AppCore.Buffs.StopAIWalkBuff");
    types.Add<StopWalkBuff, Buff>("AppCore.Buffs.StopWalkBuff");
    types.Add<DazeBuff, Buff>("AppCore.Buffs.DazeBuff");
    types.Add<DisableNormalSkillBuff, Buff>("AppCore.Buffs.DisableNormalSkillBuff");
    types.Add<DisableNormalSkillWithDurationBuff, DisableNormalSkillBuff>(
        "AppCore.Buffs.DisableNormalSkillWithDurationBuff");
}

} // namespace Wallkeep::AppCore
