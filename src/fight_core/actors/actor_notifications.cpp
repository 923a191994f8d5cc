/*
 * Raises the events of hits, heals and attacks in pairs, first on the attacker and then on this
 * actor, which is the target. NotifyDamage is the entry for damage: it raises OnDamagedBy and then
 * passes the hit to the skill pair, the buff pair or both.
 */
#include "fight_core/actors/actor.h"

namespace Wallkeep::AppCore {

// A source with both a skill and a buff reports the same result twice, so a listener that sums
// skill and buff damage counts that hit double. A hit from a dart, halo or ring alone raises only
// OnDamagedBy.
void Actor::NotifyDamage(const DamageParams& damageParams, const DamageSource& damageSource,
                         const DamageResult& result) {
    Actor& attacker = Require(damageParams.Attacker, "The attacker");
    OnDamagedBy(*this, attacker, result);
    if (damageSource.Skill) {
        NotifySkillDamage(*damageSource.Skill, attacker, result);
    }
    if (damageSource.Buff) {
        NotifyBuffDamage(*damageSource.Buff, attacker, result);
    }
}

// Each event names its own owner first, then the cause, then the other side.
void Actor::NotifySkillDamage(Skill& skill, Actor& attacker, const DamageResult& result) {
    attacker.OnSkillDamage(attacker, skill, *this, result);
    OnSkillDamagedBy(*this, skill, attacker, result);
}

void Actor::NotifyBuffDamage(Buff& buff, Actor& attacker, const DamageResult& result) {
    attacker.OnBuffDamage(attacker, buff, *this, result);
    OnBuffDamagedBy(*this, buff, attacker, result);
}

void Actor::NotifySkillTreat(Skill& skill, Actor& attacker, float blood) {
    attacker.OnSkillTreat(attacker, skill, *this, blood);
    OnSkillTreatedBy(*this, skill, attacker, blood);
}

void Actor::NotifyBuffTreat(Buff& buff, Actor& attacker, float blood) {
    attacker.OnBuffTreat(attacker, buff, *this, blood);
    OnBuffTreatedBy(*this, buff, attacker, blood);
}

void Actor::NotifyBuffBloodRestore(Buff& buff, Actor& attacker, float blood) {
    attacker.OnBuffBloodRestore(attacker, buff, *this, blood);
    OnBuffBloodRestoreBy(*this, buff, attacker, blood);
}

void Actor::NotifySkillAttack(Skill& skill, Actor& attacker, Vector3 hitPoint) {
    attacker.OnSkillAttack(attacker, skill, *this, hitPoint);
    OnSkillAttackedBy(*this, skill, attacker, hitPoint);
}

void Actor::NotifySkillAttackFinish(Skill& skill, Actor& attacker) {
    attacker.OnSkillAttackFinish(attacker, skill, *this);
    OnSkillAttackedFinishBy(*this, skill, attacker);
}

} // namespace Wallkeep::AppCore
