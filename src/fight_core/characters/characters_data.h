/*
 * Holds one set of attribute numbers as a plain value type, reachable by member name or by
 * `CharacterType`. Access by id goes through a table in the implementation, so a new float needs
 * an enum id and a table row at the same position as well as its declaration here. Everything
 * starts at zero, which makes a fresh record a neutral target for adding others up.
 */
#pragma once

#include "models/character_type.h"
#include "models/fwd.h"

namespace Wallkeep::AppCore {

/// The base values that an attribute set starts from: one for each `CharacterType`, in id order.
struct CharactersData {
    // These two have no id, so `GetValue` and `SetValue` cannot reach them.
    int Level = 0;
    int Exp = 0;

    // Look-ups by id do not depend on the order of these declarations, but positional
    // initialisation would.
    float WalkRate = 0.0f;
    float Blood = 0.0f;
    // Stored like any other value: neither `SetValue` nor `MergeFrom` holds it at or below
    // `Blood`.
    float CurrentBlood = 0.0f;
    float BloodRestore = 0.0f;
    float Magic = 0.0f;
    float CurrentMagic = 0.0f;
    float MagicRestore = 0.0f;
    float AttackSpeed = 0.0f;
    float AttackForce = 0.0f;
    float PhysicalDefense = 0.0f;
    float MagicDefense = 0.0f;
    float MissRate = 0.0f;
    float BloodStealRate = 0.0f;
    float BreakOut = 0.0f;
    float BreakOutRate = 0.0f;
    float BreakOutDefenseFactor = 0.0f;
    float BloodStealDefenseFactor = 0.0f;
    float PhysicalDamageDeepenFactor = 0.0f;
    float DartSpeed = 0.0f;
    float Duration = 0.0f;
    float AttackRange = 0.0f;
    float CooldownTime = 0.0f;
    // Counts are floats too, because the id table can point only to float members.
    float DartCount = 0.0f;
    float DartHitTimes = 0.0f;
    float DurationStay = 0.0f;
    float FallbackDistance = 0.0f;
    float PullDistance = 0.0f;
    float RepeatCount = 0.0f;
    float MulDamageFactor = 0.0f;
    float MagicCost = 0.0f;
    float MagicBreakOut = 0.0f;
    float MagicBreakOutRate = 0.0f;
    float FireDamageFactor = 0.0f;
    float IceDamageFactor = 0.0f;
    float ElectricDamageFactor = 0.0f;
    float FireDefense = 0.0f;
    float IceDefense = 0.0f;
    float ElectricDefense = 0.0f;
    float MagicBreakOutFactor = 0.0f;
    float MagicBreakOutRateFactor = 0.0f;
    float EliteDamageFactor = 0.0f;
    float IgnoreSpellDefense = 0.0f;
    float BuffDuration = 0.0f;
    float SkillFireRange = 0.0f;
    float ActorRadius = 0.0f;
    float RepeatInterval = 0.0f;
    float BaseDefense = 0.0f;
    float BaseAttackBonus = 0.0f;
    float FireBonus = 0.0f;
    float IceBonus = 0.0f;
    float ElectricBonus = 0.0f;
    float FireBaseAttack = 0.0f;
    float IceBaseAttack = 0.0f;
    float ElectricBaseAttack = 0.0f;
    float SkillBaseAttack = 0.0f;
    float DartShotAngle = 0.0f;
    float WalkAccRate = 0.0f;
    float IgnoreFireDefense = 0.0f;
    float IgnoreIceDefense = 0.0f;
    float IgnoreElectricDefense = 0.0f;

    /// An id without a field reads 0.
    float GetValue(Models::CharacterType type) const;
    /// An id without a field is ignored.
    void SetValue(Models::CharacterType type, float value);

    // Every member is a plain number, so the copy shares nothing with the source.
    CharactersData Clone() const { return *this; }

    /// The values add up; the level and the experience take the larger. Null does nothing.
    void MergeFrom(const CharactersData* data);

    // Compares every member exactly, with no tolerance for rounding. A NaN in any float makes a
    // record unequal even to its own copy.
    bool operator==(const CharactersData&) const = default;

    // Registers `Level` and `Exp` first, then the floats in id order under their enum names.
    static void DescribeFields(FieldTable<CharactersData>& fields);
};

} // namespace Wallkeep::AppCore
