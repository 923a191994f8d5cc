/*
 * Defines what happens at the moment of fire for the three kinds of skill. Each override runs
 * Skill::DoFire first and then does its own work: attacking at once, starting an emitter, or
 * placing an actor. Short and trap skills call FireFinish themselves, while a long skill leaves
 * that to its emitter unless none could be made. Hits and emitters can lead back into the same
 * skill, so the order of the steps matters.
 */
#include "fight_core/skills/skill_kinds.h"

#include "base/type_registry.h"
#include "common/pools/collection_pool.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/grids/rect_extensions.h"
#include "fight_core/skills/long_fires/long_fire.h"
#include "fight_core/skills/long_fires/long_fire_factory.h"

namespace Wallkeep::AppCore {

void ShortSkill::DoFire() {
    Skill::DoFire();
    // Remembered so that the end of this method can tell whether a hit has started another cast.
    const std::uint32_t cast = GetCastCount();

    // A copy, since a hit can fire this skill again or destroy it.
    const auto victims = ListPool<Actor*>::Instance().Rent();
    for (const SkillTarget* target : GetTargets()) {
        victims->push_back(target->GetActor());
    }
    for (Actor* victim : *victims) {
        // The actor is null for a target that was already gone, and an earlier hit in this loop
        // may have brought down a later victim.
        if (victim && !victim->IsDestructionAnnounced()) {
            DamageSource source;
            Attack(*victim, source);
        }
    }

    FireFinish();
    // A cast that a hit began has taken the place of these targets, and keeps its own.
    if (GetCastCount() == cast) {
        ForgetTargets();
    }
}

void LongSkill::RemoveFire(LongFire& fire) {
    // Does nothing if the emitter is no longer listed, as when DoDestroy has just taken it off.
    std::erase(_fires, &fire);
}

void LongSkill::DoFire() {
    Skill::DoFire();
    if (HasEnded()) {
        return;
    }
    LongFire* const fire = LongFireFactory::Create(GetDefine().LongFireType, *this);
    if (!fire) {
        ForgetTargets();
        FireFinish();
        return;
    }
    // Listed before Execute, so that an emitter which ends during that call can already be found
    // by RemoveFire.
    _fires.push_back(fire);
    fire->AddTargets(GetFirePosition(), GetTargets());
    fire->AddExcludedTargets(GetExcludedTargets());
    // The skill lets go of both lists once the emitter has them and before it runs.
    ClearTargets(false);
    ClearExcludedTargets();
    fire->Execute();
}

void LongSkill::DoDestroy() {
    // Tests the list afresh on each pass instead of iterating, because destroying an emitter may
    // change the list through RemoveFire.
    while (!_fires.empty()) {
        // Taken off first: one whose tear-down led here would not leave the list in time.
        LongFire* const newest = _fires.back();
        _fires.pop_back();
        newest->Destroy();
    }
    Skill::DoDestroy();
}

void TrapSkill::DoFire() {
    Skill::DoFire();
    if (!HasEnded()) {
        PlaceTrap();
        FireFinish();
    }
}

void TrapSkill::PlaceTrap() {
    const Actor& owner = GetActor();
    ISingleFightController& fight = GetFightController();
    // With an owner at z 9, an offset of 2 and a border that ends at z 10, the trap stands at z 10
    // and not at 11.
    const Vector3 position = RectExtensions::ClampPoint(
        fight.HitBorder, owner.GetNode().GetPosition() + GetDefine().TrapOffset, 0.0f);

    Actor* const trap = fight.AddActor(GetDefine().TrapActor, owner.GetUnion(), owner.GetParent());
    // The fire finishes even when no actor could be added. Otherwise position, direction and the
    // owner's effect data are set before Born, so that they are in place when it runs.
    if (trap) {
        trap->GetNode().SetPosition(position);
        trap->GetNode().SetDirection(owner.GetNode().GetDirection());
        trap->ApplyAdditionalEffectData(owner);
        trap->Born();
    }
}

void RegisterSkills(TypeModule& types) {
    types.Add<Skill>("AppCore.Skills.Skill").With(EntityAttribute(true));
    types.Add<ShortSkill, Skill>("AppCore.Skills.ShortSkill");
    types.Add<LongSkill, Skill>("AppCore.Skills.LongSkill");
    types.Add<TrapSkill, Skill>("AppCore.Skills.TrapSkill");
}

} // namespace Wallkeep::AppCore
