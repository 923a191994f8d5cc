/*
 * Carries a hit from its description to the blood it costs, and also handles healing, magic and
 * the registration of filters. `Damage` lets calculation filters edit the hit, has `CalcDamage`
 * turn it into an amount and passes a positive amount to `TakeHit`, where invincibility or damage
 * filters can still stop it before blood is taken and a kill follows. At each filter stage the
 * attacker's `Dealt` side runs before the target's `Taken` side. Filters and handlers can end
 * either actor, so the attributes are checked again along the way.
 */
#include "common/pools/object_pool.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/actor_filters.h"
#include "fight_core/actors/chance.h"
#include "fight_core/buffs/marker_buffs.h"
#include "fight_core/characters/characters.h"

namespace Wallkeep::AppCore {

DamageResult Actor::Damage(DamageParams damageParams, DamageSource damageSource) {
    // A filter may name another attacker, so the description is asked each time.
    const auto attacker = [&]() -> Actor& {
        return Require(damageParams.Attacker, "The attacker");
    };
    const auto bothExist = [&] { return attacker()._parts.Attributes && _parts.Attributes; };
    if (!bothExist()) {
        return {};
    }
    // Also outside a frame, an actor that the hit destroys must read as destroyed until the end.
    const ObjectPool::ReuseHold hold;

    attacker()._filters->Dealt.FilterCalcDamage(*this, damageParams, damageSource);
    _filters->Taken.FilterCalcDamage(*this, damageParams, damageSource);
    // The filters may have ended an actor or named an attacker without attributes.
    if (!bothExist()) {
        return {};
    }

    // This also raises `BaseDamage` in the description, so the steps below see the full base
    // damage.
    DamageResult result = CalcDamage(damageParams);
    if (IsValidState()) {
        if (result.Blood > 0.0f) {
            // An amount of zero that is not a miss raises no event at all.
            TakeHit(damageParams, damageSource, result);
        } else if (result.HasMiss) {
            NotifyDamage(damageParams, damageSource, result);
        }
    }
    // Based on the calculated hit, not on the blood lost after the damage filters.
    if (result.BloodSteal > 0.0f) {
        attacker().AddCurrentBlood(result.BloodSteal);
    }
    return result;
}

void Actor::TakeHit(const DamageParams& damageParams, DamageSource& damageSource,
                    DamageResult& result) {
    Actor& attacker = *damageParams.Attacker;
    // No damage filter is asked about a hit that is blocked here.
    if (ExistsBuffType<InvincibleBuff>()) {
        OnInvincibleBlock(*this, attacker);
        return;
    }

    // Reads the attributes afresh on each call. Once they are gone it answers false, so no kill
    // follows.
    const auto hasNoMoreBloodThan = [this](float blood) {
        return _parts.Attributes && _parts.Attributes->GetCurrentBlood() <= blood;
    };
    Absorb(DamageFilterType::Normal, damageParams, damageSource, result.Blood);
    // The second stage is for a hit that is still deadly after the first. With 50 blood, a hit cut
    // from 80 to 40 skips it, while one cut to 50 enters it.
    if (result.Blood > 0.0f && hasNoMoreBloodThan(result.Blood)) {
        Absorb(DamageFilterType::WillDied, damageParams, damageSource, result.Blood);
    }

    if (result.Blood > 0.0f) {
        // The blood really lost, which the character's bounds can make smaller than `Blood`.
        result.BloodActual = DecCurrentBlood(result.Blood);
        attacker.OnDamage(attacker, *this, result);
        NotifyDamage(damageParams, damageSource, result);
        // Asked only after the events, since a handler may have healed or ended the actor.
        if (hasNoMoreBloodThan(0.0f)) {
            Kill(attacker, damageSource);
        }
    } else {
        // A hit that the filters swallow whole is reported just like one that invincibility stops.
        OnInvincibleBlock(*this, attacker);
    }
}

void Actor::Absorb(DamageFilterType type, const DamageParams& damageParams,
                   DamageSource& damageSource, float& blood) {
    Actor& attacker = *damageParams.Attacker;
    const DamageType damageType = damageParams.DamageType;
    attacker._filters->Dealt.FilterDamage(type, *this, attacker, blood, damageType, damageSource);
    _filters->Taken.FilterDamage(type, *this, attacker, blood, damageType, damageSource);
}

void Actor::Treat(Actor& attacker, float blood) {
    if (blood > 0.0f && IsValidState() && !ExistsBuffType<DisableTreatBuff>()) {
        // Without a real gain, for instance when the blood is already at its upper bound, neither
        // event is raised.
        if (const float gain = AddCurrentBlood(blood); gain > 0.0f) {
            attacker.OnTreat(attacker, *this, gain);
            OnTreatedBy(*this, attacker, gain);
        }
    }
}

float Actor::AddCurrentBlood(float blood) {
    if (!_parts.Attributes) {
        return 0.0f;
    }
    const float before = _parts.Attributes->GetCurrentBlood();
    // Returns the change after bounding: 90 plus 30 under a bound of 100 returns 10.
    return StoreCurrentBlood(before + blood) - before;
}

float Actor::DecCurrentBlood(float blood) {
    if (!_parts.Attributes) {
        return 0.0f;
    }
    const float before = _parts.Attributes->GetCurrentBlood();
    return before - StoreCurrentBlood(before - blood);
}

float Actor::StoreCurrentBlood(float blood) {
    Character& current = GetCharacters().GetCharacterByType(Models::CharacterType::CurrentBlood);
    // Worked out beforehand, because setting the value can end the actor; `current` must not be
    // read after that, and this value is returned instead.
    const float bounded = current.Filter(blood);
    current.SetValue(blood);
    return _parts.Attributes ? current.GetValue() : bounded;
}

void Actor::AddMagic(float magic) {
    // Written as a negation so that NaN is turned away as well.
    if (!(magic > 0.0f && _parts.Attributes)) {
        return;
    }
    Characters& characters = *_parts.Attributes;
    const bool brokeOut = RollChance(characters.GetMagicBreakOutRate() *
                                     (characters.GetMagicBreakOutRateFactor() + 1.0f));
    float amount = magic;
    if (brokeOut) {
        // With magic 10, a break-out of 1.5 and a factor of 0.2, this is (5 + 10) * 1.2 = 18.
        amount = ((characters.GetMagicBreakOut() - 1.0f) * magic + magic) *
                 (characters.GetMagicBreakOutFactor() + 1.0f);
    }
    characters.SetCurrentMagic(characters.GetCurrentMagic() + amount);
    // Reports the magic before the break-out, 10 in that example, and not the amount added.
    OnAddMagic(*this, magic, brokeOut);
}

void Actor::CostMagic(float magic) {
    if (magic > 0.0f && _parts.Attributes) {
        _parts.Attributes->SetCurrentMagic(_parts.Attributes->GetCurrentMagic() - magic);
    }
}

void Actor::AddCalcDamageFilter(ICalcDamageFilter& filter, int priority) {
    // Adding ends with the actor's life, but removing does not ask, so a filter can still be taken
    // out during tear-down. The other pairs below work alike.
    if (!_life.HasEnded) {
        _filters->Dealt.GetCalcQueue().Add(filter, priority);
    }
}

void Actor::RemoveCalcDamageFilter(ICalcDamageFilter& filter) {
    _filters->Dealt.GetCalcQueue().Remove(filter);
}

void Actor::AddCalcDamageByFilter(ICalcDamageFilter& filter, int priority) {
    if (!_life.HasEnded) {
        _filters->Taken.GetCalcQueue().Add(filter, priority);
    }
}

void Actor::RemoveCalcDamageByFilter(ICalcDamageFilter& filter) {
    _filters->Taken.GetCalcQueue().Remove(filter);
}

void Actor::AddDamageFilter(DamageFilterType type, IDamageFilter& filter, int priority) {
    if (!_life.HasEnded) {
        _filters->Dealt.GetQueue(type).Add(filter, priority);
    }
}

void Actor::RemoveDamageFilter(DamageFilterType type, IDamageFilter& filter) {
    _filters->Dealt.GetQueue(type).Remove(filter);
}

void Actor::AddDamageByFilter(DamageFilterType type, IDamageFilter& filter, int priority) {
    if (!_life.HasEnded) {
        _filters->Taken.GetQueue(type).Add(filter, priority);
    }
}

void Actor::RemoveDamageByFilter(DamageFilterType type, IDamageFilter& filter) {
    _filters->Taken.GetQueue(type).Remove(filter);
}

} // namespace Wallkeep::AppCore
