/*
 * Turns the description of a hit into numbers. `CalcDamage` settles immunity and the miss, has
 * `DamageFormula` work out the base damage and what gets past the defences, and then applies the
 * break-out and the blood steal. A magic hit meets a single defence, while a physical one passes
 * through section factors, a general multiplier, elemental defence and distance. The rolls are
 * made outside `DamageFormula`, the miss before the break-out, and that order decides which draw
 * each one gets.
 */
#include <algorithm>

#include "base/numerics.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/chance.h"
#include "fight_core/buffs/marker_buffs.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/fight_controller.h"

// Peers compute the same fight, so the order of every float operation here is fixed.
namespace Wallkeep::AppCore {

namespace {

using Models::CharacterType;

/// The share of the attack force that gets through any base defence.
constexpr float MinAttackShare = 0.1f;
// Keeps each section's factor positive. Otherwise large negative bonuses could flip the sign of a
// hit, and two negative sections would multiply to a positive one.
constexpr float MinSectionFactor = 0.01f;
/// A weakness to an element adds at most 30%.
constexpr float MinSpellDefense = -0.3f;
/// The physical defence that is displayed as one half.
constexpr float HalfRatePhysicalDefense = 600.0f;

/// The characteristics that belong to one element.
struct Element {
    // Read from the attacker, like `DamageFactor` and `IgnoreDefense`; `Bonus` and `Defense` are
    // read from the target.
    CharacterType BaseAttack;
    CharacterType Bonus;
    CharacterType DamageFactor;
    CharacterType Defense;
    CharacterType IgnoreDefense;
};

/// Null for a hit without an element.
const Element* FindElement(SpellType spellType) {
    using enum CharacterType;
    // Static, because the function hands out pointers to these.
    static constexpr Element Fire{FireBaseAttack, FireBonus, FireDamageFactor, FireDefense,
                                  IgnoreFireDefense};
    static constexpr Element Ice{IceBaseAttack, IceBonus, IceDamageFactor, IceDefense,
                                 IgnoreIceDefense};
    static constexpr Element Electric{ElectricBaseAttack, ElectricBonus, ElectricDamageFactor,
                                      ElectricDefense, IgnoreElectricDefense};
    switch (spellType) {
        case SpellType::Fire:
            return &Fire;
        case SpellType::Ice:
            return &Ice;
        case SpellType::Electric:
            return &Electric;
        default:
            return nullptr;
    }
}

/// The steps of one hit that draw nothing.
class DamageFormula {
public:
    // Keeps references only, so both actors and the hit must outlive it. `hit.Attacker` must not
    // be null, which `CalcDamage` checks beforehand.
    DamageFormula(const Actor& target, const DamageParams& hit)
        : _targetActor(target),
          _target(target.GetCharacters()),
          _attacker(hit.Attacker->GetCharacters()),
          _hit(hit),
          _element(FindElement(hit.SpellType)) {}

    /// What the damage factors add to the base damage.
    float CalcDamageFactor() const {
        float sum = 0.0f;
        for (const DamageFactor& factor : _hit.DamageFactors) {
            // Blood and magic are the target's. A factor of 1.5 on an attack force of 200 and one
            // of 0.05 on 1000 blood add 300 + 50 = 350.
            sum += GetCharacterValueByDamageFactorType(factor.Type) * factor.Value;
        }
        return sum;
    }

    float CalcAmount(float baseDamage) const {
        switch (_hit.DamageType) {
            case DamageType::Physical:
                return CalcPhysicalAmount(baseDamage);
            case DamageType::Magic:
                // Fixed damage bypasses the magic defence: 200 * 1.5 * (1 - 0.25) + 10 = 235.
                return baseDamage * _hit.RestrainFactor *
                           (1.0f - GetNamed(_target, CharacterType::MagicDefense)) +
                       _hit.FixedDamage;
        }
        return 0.0f;
    }

    /// The defence against it is the attacker's own; the game is balanced for that.
    float CalcBloodSteal(float amount) const {
        // An amount of 200 at a rate of 0.1 and a defence of 0.5 gives back 10.
        return amount * GetNamed(_attacker, CharacterType::BloodStealRate) *
               (1.0f - GetNamed(_attacker, CharacterType::BloodStealDefenseFactor));
    }

private:
    float CalcPhysicalAmount(float amount) const {
        amount *= CalcSectionDamageFactor(CharacterSections::Character);
        amount *= CalcSectionDamageFactor(CharacterSections::Card);
        amount *= GetMulDamageFactor();
        amount *= GetSpellDefense();
        const float distanceFactor = CalcDistanceDefenseFactor();
        // Distance weakens the fixed damage too, which the factors above leave alone: at 0.5, an
        // amount of 200 and 20 fixed give 110. Merging this into one product could round
        // differently.
        return distanceFactor * _hit.FixedDamage + distanceFactor * amount;
    }

    float GetCharacterValueByDamageFactorType(DamageFactorType type) const {
        switch (type) {
            case DamageFactorType::Blood:
                return _target.GetBlood();
            case DamageFactorType::Magic:
                return _target.GetMagic();
            case DamageFactorType::AttackForce:
                return CalcAttackForce();
            default:
                return 0.0f;
        }
    }

    /// The element's bonus is the target's; the game is balanced for that.
    float CalcAttackForce() const {
        const float force = _attacker.GetAttackForce() +
                            GetNamed(_attacker, CharacterType::SkillBaseAttack) +
                            GetElemental(_attacker, &Element::BaseAttack);
        const float bonus =
            _attacker.GetBaseAttackBonus() + 1.0f + GetElemental(_target, &Element::Bonus);
        const float attack = force * bonus;
        // An attack of 180 against a base defence of 100 leaves 80. Against 170 it leaves not 10
        // but the minimum share, 18.
        return std::max(attack - _target.GetBaseDefense(), attack * MinAttackShare);
    }

    float CalcSectionDamageFactor(std::string_view section) const {
        const auto inSection = [&](CharacterType type) {
            return _attacker.GetValueBySection(section, _hit.CharacterEffectName, type,
                                               CharacterReader::Hit);
        };
        float factor = 1.0f;
        // Bosses use the elite factor as well.
        if (HasAny(_targetActor.GetDefine().Type, ActorType::Boss | ActorType::Elite)) {
            factor += inSection(CharacterType::EliteDamageFactor);
        }
        factor += inSection(CharacterType::PhysicalDamageDeepenFactor);
        if (_element) {
            factor += inSection(_element->DamageFactor);
        }
        // The hit's own deepening counts only in the section it names, so it is not applied in
        // both.
        if (_hit.CharacterSection == section) {
            factor += _hit.DamageDeepenFactor;
        }
        // Bonuses within a section add up: 0.2 for elites and 0.1 for deepening give 1.3. The two
        // sections are then multiplied with each other.
        return std::max(factor, MinSectionFactor);
    }

    float GetMulDamageFactor() const {
        const float factor = GetNamed(_attacker, CharacterType::MulDamageFactor);
        // A value of zero or less counts as 1, so an unset characteristic does not wipe out the
        // hit.
        return (factor > 0.0f ? factor : 1.0f) * _hit.MulDamageFactor;
    }

    /// The share that the target's defence against the element lets through, from 0 to 1.3.
    float GetSpellDefense() const {
        // A defence of 0.5 with 0.2 and 0.1 ignored is heeded at 0.7, which makes 0.35 and lets
        // 0.65 through. Without an element the defence is 0 and the hit passes whole.
        const float heeded = 1.0f - _attacker.GetIgnoreSpellDefense() -
                             GetElemental(_attacker, &Element::IgnoreDefense);
        return 1.0f -
               Clamp(GetElemental(_target, &Element::Defense) * heeded, MinSpellDefense, 1.0f);
    }

    float CalcDistanceDefenseFactor() const {
        const ActorDefine& define = _targetActor.GetDefine();
        // Leaves before the wall is required, so targets without distance defence do not need one.
        if (define.MinDefenseDistance <= 0.0f && define.MaxDefenseDistance <= 0.0f) {
            return 1.0f;
        }
        const Actor& wall =
            Require(Actor::GetFightController().GetCityWallActor(), "The city wall");
        // Measured along Z alone; a sideways offset does not count.
        const float distance =
            _targetActor.GetNode().GetPosition().Z - wall.GetNode().GetPosition().Z;
        const float beyond = distance - define.MinDefenseDistance;
        if (beyond <= 0.0f) {
            // Also for two equal distances, whose quotient would be NaN.
            return 1.0f;
        }
        // With limits of 10 and 30, a distance of 20 gives 10 / 20 = 0.5, and a cap of 0.4 then
        // lets 0.6 through. The lower bound covers a maximum that lies below the minimum.
        const float defense =
            std::max(beyond / (define.MaxDefenseDistance - define.MinDefenseDistance), 0.0f);
        const float cap = define.MaxDistanceDefenseFactor;
        return 1.0f - (cap > 0.0f ? std::min(defense, cap) : defense);
    }

    float GetNamed(const Characters& characters, CharacterType type) const {
        return characters.GetValueByName(_hit.CharacterEffectName, type, CharacterReader::Hit);
    }

    // Zero without an element, so the terms drop out of their sums. Unlike `GetNamed`, this reads
    // the value without the hit's effect name.
    float GetElemental(const Characters& characters, CharacterType Element::*which) const {
        return _element ? characters.GetValue(_element->*which) : 0.0f;
    }

    const Actor& _targetActor;
    const Characters& _target;
    const Characters& _attacker;
    const DamageParams& _hit;
    const Element* const _element;
};

bool IsImmune(const Actor& target, DamageType type) {
    return (type == DamageType::Magic && target.ExistsBuffType<MagicImmunityBuff>()) ||
           (type == DamageType::Physical && target.ExistsBuffType<PhysicalImmunityBuff>());
}

} // namespace

DamageResult Actor::CalcDamage(DamageParams& damageParams) const {
    const Actor& attacker = Require(damageParams.Attacker, "The attacker");
    // Tested before the miss, so an immune target uses up no roll and reports no miss.
    if (IsImmune(*this, damageParams.DamageType)) {
        return {};
    }
    if (damageParams.EnableMiss && RollChance(GetCharacters().GetMissRate())) {
        return {.HasMiss = true};
    }

    const DamageFormula formula(*this, damageParams);
    // Written back for the caller to see. Calculating the same description twice would therefore
    // add the factors twice.
    damageParams.BaseDamage += formula.CalcDamageFactor();
    float amount = formula.CalcAmount(damageParams.BaseDamage);

    DamageResult result;
    // With a unified break-out nothing is rolled here, and the result carries no break-out.
    if (damageParams.EnableBreakOut && !damageParams.IsUnifiedBreakOut) {
        const BreakOutResult roll = attacker.CalcBreakOut(
            damageParams.CharacterEffectName, damageParams.IsAlwaysBreakOut, CharacterReader::Hit);
        if (roll.HasBreakOut) {
            result.HasBreakOut = true;
            // A break-out of 1.5 turns 200 into 300, which is what the result reports. A defence
            // factor of 0.2 then lowers the amount itself to 240.
            result.BreakOut = amount + amount * (roll.BreakOut - 1.0f);
            amount = result.BreakOut * (1.0f - GetCharacters().GetBreakOutDefenseFactor());
        }
    }
    // Uses the amount after the break-out and its defence.
    if (damageParams.EnableBloodSteal) {
        result.BloodSteal = formula.CalcBloodSteal(amount);
    }
    // A negative amount becomes zero, which `Damage` does not treat as a hit.
    result.Blood = std::max(amount, 0.0f);
    return result;
}

BreakOutResult Actor::CalcBreakOut(std::string_view characterEffectName, bool isAlwaysBreakOut,
                                   CharacterReader reader) const {
    if (!_parts.Attributes) {
        return {};
    }
    const auto named = [&](CharacterType type) {
        return _parts.Attributes->GetValueByName(characterEffectName, type, reader);
    };
    // A certain break-out skips the roll, so it takes no draw.
    if (isAlwaysBreakOut || RollChance(named(CharacterType::BreakOutRate))) {
        return {.HasBreakOut = true, .BreakOut = named(CharacterType::BreakOut)};
    }
    return {};
}

float Actor::GetPhysicalDefenseRate() const {
    const float defense = GetCharacters().GetPhysicalDefense();
    // A defence of 200 shows as 200 / 800 = 0.25. `DamageFormula` does not use this rate.
    return defense / (defense + HalfRatePhysicalDefense);
}

} // namespace Wallkeep::AppCore
