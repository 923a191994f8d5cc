/*
 * Numbers the characteristics of a fighter and the two ways in which an amount can change one.
 * Content refers to a characteristic by its number, so the numbers are a file format: changing one
 * makes existing content mean another characteristic. The same numbers index tables, which
 * `CharacterTypeCount` sizes from the closing `MaxValue` entry.
 */
#pragma once

#include "base/enums.h"

namespace Wallkeep::Models {

/// The ids of a fighter's characteristics. Content files spell them as numbers.
enum class CharacterType {
    // The value of a `CharacterType{}`, such as `CharacterDefine::Type` before anything sets it.
    Undefined = 0,
    WalkRate = 1,
    Blood = 2,
    CurrentBlood = 3,
    BloodRestore = 4,
    Magic = 5,
    CurrentMagic = 6,
    MagicRestore = 7,
    AttackSpeed = 8,
    AttackForce = 9,
    PhysicalDefense = 10,
    MagicDefense = 11,
    MissRate = 12,
    BloodStealRate = 13,
    BreakOut = 14,
    BreakOutRate = 15,
    BreakOutDefenseFactor = 16,
    BloodStealDefenseFactor = 17,
    PhysicalDamageDeepenFactor = 18,
    DartSpeed = 19,
    Duration = 20,
    AttackRange = 21,
    CooldownTime = 22,
    DartCount = 23,
    DartHitTimes = 24,
    DurationStay = 25,
    FallbackDistance = 26,
    PullDistance = 27,
    RepeatCount = 28,
    MulDamageFactor = 29,
    MagicCost = 30,
    MagicBreakOut = 31,
    MagicBreakOutRate = 32,
    FireDamageFactor = 33,
    IceDamageFactor = 34,
    ElectricDamageFactor = 35,
    FireDefense = 36,
    IceDefense = 37,
    ElectricDefense = 38,
    MagicBreakOutFactor = 39,
    MagicBreakOutRateFactor = 40,
    EliteDamageFactor = 41,
    IgnoreSpellDefense = 42,
    BuffDuration = 43,
    SkillFireRange = 44,
    ActorRadius = 45,
    RepeatInterval = 46,
    BaseDefense = 47,
    BaseAttackBonus = 48,
    FireBonus = 49,
    IceBonus = 50,
    ElectricBonus = 51,
    FireBaseAttack = 52,
    IceBaseAttack = 53,
    ElectricBaseAttack = 54,
    SkillBaseAttack = 55,
    DartShotAngle = 56,
    WalkAccRate = 57,
    IgnoreFireDefense = 58,
    IgnoreIceDefense = 59,
    IgnoreElectricDefense = 60,
    // One past the last characteristic, and no index itself: a table of `CharacterTypeCount` slots
    // runs from 0 to 60. A new characteristic takes 61 and moves this to 62; without the move, the
    // new id would index past the end of such a table.
    MaxValue = 61,
};
// Repeats the enumerators by hand, so an entry added to the enum has to be added here too.
WALLKEEP_ENUM(CharacterType, Undefined, WalkRate, Blood, CurrentBlood, BloodRestore, Magic,
              CurrentMagic, MagicRestore, AttackSpeed, AttackForce, PhysicalDefense, MagicDefense,
              MissRate, BloodStealRate, BreakOut, BreakOutRate, BreakOutDefenseFactor,
              BloodStealDefenseFactor, PhysicalDamageDeepenFactor, DartSpeed, Duration, AttackRange,
              CooldownTime, DartCount, DartHitTimes, DurationStay, FallbackDistance, PullDistance,
              RepeatCount, MulDamageFactor, MagicCost, MagicBreakOut, MagicBreakOutRate,
              FireDamageFactor, IceDamageFactor, ElectricDamageFactor, FireDefense, IceDefense,
              ElectricDefense, MagicBreakOutFactor, MagicBreakOutRateFactor, EliteDamageFactor,
              IgnoreSpellDefense, BuffDuration, SkillFireRange, ActorRadius, RepeatInterval,
              BaseDefense, BaseAttackBonus, FireBonus, IceBonus, ElectricBonus, FireBaseAttack,
              IceBaseAttack, ElectricBaseAttack, SkillBaseAttack, DartShotAngle, WalkAccRate,
              IgnoreFireDefense, IgnoreIceDefense, IgnoreElectricDefense, MaxValue);

/// The size of a table indexed by `CharacterType`; slot 0 belongs to `Undefined`.
inline constexpr int CharacterTypeCount = ToUnderlying(CharacterType::MaxValue);

// Decides how the amount of a `CharacterDefine` is read: 0.5 is half a unit as `Absolute` but half
// of a sum as `Factor`. A definition that leaves the style out keeps `Absolute`, the zero value.
enum class CharacterEffectStyle {
    /// An amount that is added.
    Absolute = 0,
    /// A fraction of the base value plus the absolute amounts.
    Factor = 1,
};
WALLKEEP_ENUM(CharacterEffectStyle, Absolute, Factor);

} // namespace Wallkeep::Models
