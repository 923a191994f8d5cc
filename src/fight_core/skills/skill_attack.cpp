/*
 * Carries out what a skill does to one target. `Attack` is the whole hit: it filters the target,
 * announces the hit and then runs displacement, buffs, damage, healing and sputtering in a fixed
 * order. Since a step can end the skill and clear `_actor`, the helpers check before they use it.
 * `GiveBuffs`, `Heal` and `AddRing` also serve the effects on the owner when the skill fires.
 */
#include <algorithm>

#include "common/defines/define_manager.h"
#include "fight_core/actors/actor.h"
#include "fight_core/buffs/marker_buffs.h"
#include "fight_core/darts/dart.h"
#include "fight_core/skills/aiming.h"
#include "fight_core/skills/restrain_define.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {

using Models::CharacterType;

namespace {

// Height is dropped so that knock-backs and pulls move along the ground.
Vector3 GetGroundOffset(Vector3 from, Vector3 to) {
    return {to.X - from.X, 0.0f, to.Z - from.Z};
}

} // namespace

void Skill::Attack(Actor& target, DamageSource& source) {
    // Immunity cancels the whole hit, including its buffs and healing, not just the damage.
    if (HasEnded() || CheckExcludeAttackTarget(target) || IsImmune(target)) {
        return;
    }
    // Between frames too, a victim must not come back as someone else before the hit is over.
    const ObjectPool::ReuseHold hold;
    // Held as a reference because the closing notification still needs the owner after a step has
    // ended the skill.
    Actor& owner = *_actor;

    target.NotifySkillAttack(*this, owner,
                             source.Dart ? source.Dart->GetHitPosition() : target.GetHitPoint());
    // Any of these can end the skill, and each does nothing then.
    Jackup(target);
    Fallback(target);
    Pull(target);
    AddBuffs(target);
    Damage(target, source);
    Treat(target);
    Sputter(target);
    target.NotifySkillAttackFinish(*this, owner);
}

// Only magic and physical damage have an immunity buff; a skill of another type gets through.
bool Skill::IsImmune(const Actor& target) const {
    const DamageType type = GetDefine().DamageType;
    return (type == DamageType::Magic && target.ExistsBuffType<MagicImmunityBuff>()) ||
           (type == DamageType::Physical && target.ExistsBuffType<PhysicalImmunityBuff>());
}

void Skill::Jackup(Actor& target) {
    const SkillDefine& define = GetDefine();
    if (define.Jackup && !HasEnded() && !target.ExistsBuffType<JackupImmunityBuff>()) {
        target.Jackup(define.JackupHeight, define.JackupTime);
    }
}

void Skill::Fallback(Actor& target) {
    const SkillDefine& define = GetDefine();
    if (!define.Fallback || HasEnded() || target.ExistsBuffType<FallbackImmunityBuff>()) {
        return;
    }
    // A distance of 4 with an attribute of 0.5 gives 4 * 1.5 = 6.
    const float distance =
        define.FallbackDistance * (1.0f + GetCharacterValue(CharacterType::FallbackDistance));
    target.Fallback(distance, GetFallbackDirection(target), define.FallbackTime);
}

Vector3 Skill::GetFallbackDirection(const Actor& target) const {
    const Vector3 position = target.GetNode().GetPosition();
    if (GetDefine().RandomFallback) {
        // The random direction is drawn around the fire position at the target's height, so it
        // does not depend on which side the target stands.
        const Vector3 center(_firePosition.X, position.Y, _firePosition.Z);
        return (Aiming::DrawPointAround(center, 1.0f) - center).Normalized();
    }
    // The owner's facing is the substitute for a target standing right on the fire position.
    return Aiming::DirectionOr(GetGroundOffset(_firePosition, position),
                               _actor->GetNode().GetDirection());
}

void Skill::Pull(Actor& target) {
    const SkillDefine& define = GetDefine();
    if (!define.Pull || HasEnded() || target.IsPullStarted() ||
        target.ExistsBuffType<PullImmunityBuff>()) {
        return;
    }
    const Vector3 offset = GetGroundOffset(target.GetNode().GetPosition(), _firePosition);
    const float reach =
        define.PullDistance * (1.0f + GetCharacterValue(CharacterType::PullDistance));
    // Capped by the gap, so that the target is not dragged past the fire position. With a reach of
    // 5, a target 3 away moves 3 and one 8 away moves 5.
    target.Pull(std::min(offset.Magnitude(), reach),
                Aiming::DirectionOr(offset, _actor->GetNode().GetDirection()), define.PullTime);
}

void Skill::AddBuffs(Actor& target) {
    GiveBuffs(target, GetDefine().Buffs);
}

void Skill::GiveBuffs(Actor& target, const std::vector<std::string>& defineNames) {
    for (const std::string& name : defineNames) {
        // Checked for each buff, since the one before may have ended the skill and left no owner
        // to name as its source.
        if (HasEnded()) {
            return;
        }
        target.AddBuff(name, _actor);
    }
}

void Skill::Damage(Actor& target, DamageSource& source) {
    const SkillDefine& define = GetDefine();
    if (define.DisabledDamage || HasEnded() || target.GetState() == ActorState::Died) {
        return;
    }
    source.Skill = this;
    // A normal skill ignores `BaseDamage` and uses the attack force, but the factor below applies
    // to both: a force of 120 with a factor of 1.5 gives 180.
    const float baseDamage =
        IsNormal() ? GetCharacterValue(CharacterType::AttackForce) : define.BaseDamage;
    target.Damage({.Attacker = _actor,
                   .DamageType = define.DamageType,
                   .SpellType = define.SpellType,
                   .FixedDamage = define.FixedDamage,
                   .BaseDamage = baseDamage * define.BaseDamageFactor,
                   .EnableBreakOut = !define.DisabledBreakOut,
                   .IsAlwaysBreakOut = define.IsAlwaysBreakOut,
                   .IsUnifiedBreakOut = define.IsUnifiedBreakOut,
                   .UnifiedBreakOutResult = _unifiedBreakOutResult,
                   .EnableMiss = true,
                   .DamageFactors = define.DamageFactors,
                   .RestrainFactor = GetRestrainFactor(target),
                   .CharacterSection = define.CharacterSection,
                   .CharacterEffectName = define.CharacterEffectName},
                  source);
}

float Skill::GetRestrainFactor(const Actor& target) const {
    const auto restrain = DefineManager::Instance().GetDefine<RestrainDefine>(GetDefine().Restrain);
    // Without a restrain define the factor is a neutral 1, the same as for a name that the define
    // does not list.
    return restrain ? restrain->GetDefenseFactor(target.GetDefine().RestrainDefenseFactorName)
                    : 1.0f;
}

void Skill::Treat(Actor& target) {
    Heal(target, GetDefine().Treat);
}

void Skill::Heal(Actor& target, float blood) {
    if (blood > 0.0f && !HasEnded() && !target.IsDestroyed()) {
        // Taken before `Treat`, which can end the skill; the notification after it still needs the
        // owner.
        Actor& owner = *_actor;
        target.Treat(owner, blood);
        target.NotifySkillTreat(*this, owner, blood);
    }
}

void Skill::Sputter(Actor& target) {
    if (_sputteringSkill) {
        // Fires from the victim's position and excludes the victim, so the splash looks for
        // others. As a child, the sputtering skill is not held back by its own phases.
        _sputteringSkill->Fire(target.GetNode().GetPosition(), &target);
    }
}

void Skill::AddRing(const Actor& target) {
    if (!GetDefine().Ring.empty() && !HasEnded()) {
        _actor->AddRing(GetDefine().Ring, *this, target.GetNode().GetPosition());
    }
}

} // namespace Wallkeep::AppCore
