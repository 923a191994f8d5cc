/*
 * Lists the fields of a skill define for the field table, on top of those of GameDefine, and sets
 * a range on some of them. The entries follow the order of the struct's members, which makes the
 * two easy to compare when a field is added. Limits that depend on another field, or on the
 * owner's attributes, are not set here but where the value is used.
 */
#include "fight_core/skills/skill_define.h"

#include <limits>

#include "base/record.h"

namespace Wallkeep::AppCore {

void SkillDefine::DescribeFields(FieldTable<SkillDefine>& fields) {
    fields.Base<GameDefine>();
    WALLKEEP_FIELD(fields, SpriteAtlas);
    WALLKEEP_FIELD(fields, Icon);
    // Each duration and interval in this table carries this same pair of bounds, and a new field
    // in seconds should carry it too.
    WALLKEEP_FIELD(fields, FrontTime).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, BackTime).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, CdTime).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, MinCdTime).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, IsAutoEnterCd);
    // LongSkill::DoFire reads this to pick the emitter. A type for which the factory returns none
    // makes the fire finish at once, with its targets forgotten.
    WALLKEEP_FIELD(fields, LongFireType);
    WALLKEEP_FIELD(fields, FireAction);
    WALLKEEP_FIELD(fields, FireFrontEffect);
    WALLKEEP_FIELD(fields, FireEffect);
    WALLKEEP_FIELD(fields, IsDirectivityFireEffect);
    WALLKEEP_FIELD(fields, FireEffectTailing);
    WALLKEEP_FIELD(fields, FireEffectAtFirePosition);
    WALLKEEP_FIELD(fields, FireFrontSound);
    WALLKEEP_FIELD(fields, FireSound);
    WALLKEEP_FIELD(fields, FireHint);
    WALLKEEP_FIELD(fields, AttackedShakeIntensity);
    WALLKEEP_FIELD(fields, AttackedEffect);
    WALLKEEP_FIELD(fields, AttackedSound);
    WALLKEEP_FIELD(fields, AllowStopWalk);
    WALLKEEP_FIELD(fields, Dart);
    WALLKEEP_FIELD(fields, DisableHoldDart);
    WALLKEEP_FIELD(fields, IsWaitForAllDartsFinish);
    // Only the upper end is a real limit. The lower end is the smallest int, so zero and negative
    // counts pass, and the owner's DartCount is still to be added to them.
    WALLKEEP_FIELD(fields, DartCount).Within(std::numeric_limits<int>::min(), MostDartsPerVolley);
    // Has no range because zero or less means no cap. In ClampDartCount a cap of 5 turns 8 darts
    // into 5 and leaves 3 alone, while a cap of 0 leaves 8 as it is.
    WALLKEEP_FIELD(fields, MaxDartCount);
    // No range here, because MostDartRepeats applies only without a repeat interval, and that
    // cannot be judged from this field alone.
    WALLKEEP_FIELD(fields, DartRepeatCount);
    // This is the value before attributes. GetDartRepeatInterval passes it through the owner's
    // characters under CharacterEffectName, so the interval in play can differ from the one that
    // was checked here.
    WALLKEEP_FIELD(fields, DartRepeatInterval).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, AgainLookForOnDartRepeat);
    WALLKEEP_FIELD(fields, AgainLookForExtraTargetCount);
    WALLKEEP_FIELD(fields, DartShotCount);
    WALLKEEP_FIELD(fields, DartShotInterval).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, DartShotSpacing);
    WALLKEEP_FIELD(fields, DartShotAngle);
    WALLKEEP_FIELD(fields, DartFixedDirection);
    WALLKEEP_FIELD(fields, DartSymAxisCount);
    WALLKEEP_FIELD(fields, DartSymAxisOffsetAngle);
    WALLKEEP_FIELD(fields, IsDartSymForward);
    WALLKEEP_FIELD(fields, DartRotateAxisAngle);
    WALLKEEP_FIELD(fields, DartRotateAxisDirection);
    WALLKEEP_FIELD(fields, IsDartRotateAxisRandomStartDirection);
    WALLKEEP_FIELD(fields, DartSurroundRadius);
    // Chooses the route in Skill::AddDart. When it is set, DartPathLength, IsFixedDartHeight and
    // AimingDithering go unread for that launch, as they belong to AimDart.
    WALLKEEP_FIELD(fields, IsDartTrackTarget);
    WALLKEEP_FIELD(fields, DartAttachMode);
    WALLKEEP_FIELD(fields, DartPathLength);
    WALLKEEP_FIELD(fields, DartStartPositionMode);
    // Matters only while the target still has its actor. After that SkillTarget::CreateTracker
    // ignores the mode and uses the last hit point.
    WALLKEEP_FIELD(fields, DartTrackerPositionMode);
    WALLKEEP_FIELD(fields, IsDartStartPositionAlignX);
    WALLKEEP_FIELD(fields, DartHeight);
    WALLKEEP_FIELD(fields, IsFixedDartHeight);
    // Added in LaunchDart for tracking and fixed darts alike, so it also shifts a start that was
    // aligned to the target's x.
    WALLKEEP_FIELD(fields, DartStartOffset);
    WALLKEEP_FIELD(fields, FireRangeMode);
    WALLKEEP_FIELD(fields, FireRange);
    WALLKEEP_FIELD(fields, IsFireRangeWithAttackRange);
    WALLKEEP_FIELD(fields, IsCombineFireRangeAndRadius);
    WALLKEEP_FIELD(fields, TargetType);
    WALLKEEP_FIELD(fields, TargetTypeOrders);
    WALLKEEP_FIELD(fields, TargetTypeOrderDistance);
    WALLKEEP_FIELD(fields, UnionType);
    WALLKEEP_FIELD(fields, TargetBuffCategory);
    WALLKEEP_FIELD(fields, IsSortTargetX);
    WALLKEEP_FIELD(fields, UseTargetCountForDart);
    WALLKEEP_FIELD(fields, IncludeDiedTarget);
    WALLKEEP_FIELD(fields, ExcludeAttackTargetType);
    WALLKEEP_FIELD(fields, DamageType);
    WALLKEEP_FIELD(fields, SpellType);
    WALLKEEP_FIELD(fields, MinTargetCount);
    WALLKEEP_FIELD(fields, MaxTargetCount);
    WALLKEEP_FIELD(fields, IsRandTarget);
    WALLKEEP_FIELD(fields, IsNearestTargetToCityWall);
    WALLKEEP_FIELD(fields, ExcludeTargetDistanceToCityWall);
    WALLKEEP_FIELD(fields, DisabledDamage);
    WALLKEEP_FIELD(fields, FixedDamage);
    WALLKEEP_FIELD(fields, BaseDamage);
    WALLKEEP_FIELD(fields, BaseDamageFactor);
    WALLKEEP_FIELD(fields, DamageFactors);
    WALLKEEP_FIELD(fields, DisabledBreakOut);
    WALLKEEP_FIELD(fields, IsUnifiedBreakOut);
    WALLKEEP_FIELD(fields, IsAlwaysBreakOut);
    WALLKEEP_FIELD(fields, Restrain);
    WALLKEEP_FIELD(fields, Treat);
    WALLKEEP_FIELD(fields, SelfTreat);
    WALLKEEP_FIELD(fields, IgnoreMagic);
    WALLKEEP_FIELD(fields, Magic);
    WALLKEEP_FIELD(fields, AddMagic);
    WALLKEEP_FIELD(fields, Buffs);
    WALLKEEP_FIELD(fields, SelfBuffs);
    WALLKEEP_FIELD(fields, TrapActor);
    // Added to the owner's position without being turned by the owner's direction. TrapSkill then
    // clamps the sum to the hit border.
    WALLKEEP_FIELD(fields, TrapOffset);
    WALLKEEP_FIELD(fields, Link);
    WALLKEEP_FIELD(fields, ChildSkills);
    WALLKEEP_FIELD(fields, FrontChildSkills);
    // Zero or a negative value skips the random draw altogether, so changing it to or from zero
    // also changes how many numbers are taken from LogicRandom.
    WALLKEEP_FIELD(fields, AimingDithering);
    WALLKEEP_FIELD(fields, ShakeMode);
    WALLKEEP_FIELD(fields, DisableLookAtTarget);
    WALLKEEP_FIELD(fields, SputteringSkill);
    WALLKEEP_FIELD(fields, Ring);
    WALLKEEP_FIELD(fields, Jackup);
    WALLKEEP_FIELD(fields, JackupHeight);
    WALLKEEP_FIELD(fields, JackupTime).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, Fallback);
    WALLKEEP_FIELD(fields, FallbackDistance);
    WALLKEEP_FIELD(fields, FallbackTime).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, RandomFallback);
    WALLKEEP_FIELD(fields, Pull);
    WALLKEEP_FIELD(fields, PullDistance);
    WALLKEEP_FIELD(fields, PullTime).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, CharacterSection);
    WALLKEEP_FIELD(fields, CharacterEffectName);
}

} // namespace Wallkeep::AppCore
