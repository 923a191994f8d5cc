#pragma once

#include <string>
#include <vector>

#include "base/enums.h"
#include "fight_core/actors/actor_type.h"
#include "fight_core/actors/damage_type.h"
#include "fight_core/actors/union_type.h"
#include "fight_core/entities/game_define.h"
#include "fight_core/entities/target_tracker.h"

namespace Wallkeep::AppCore {

/// The emitter of a `LongSkill`; see `LongFireFactory`.
enum class SkillLongFireType {
    None = 0,
    ConcurrentDart = 1,
    SequenceDart = 2,
    ConcurrentLink = 3,
    SequenceLink = 4,
    ForwardDart = 5,
    NearestTargetDart = 6,
    RandomTargetDart = 7,
    RandomDirectionDart = 8,
    SymmetryDirectionDart = 9,
    RotateDirectionDart = 10,
    SurroundDart = 11,
    FollowDart = 12,
    RandomTargetPosDart = 13,
    AttractToSelfDart = 14,
    FixedDirectionDart = 15,
    RandomPosDart = 16,
    OrderedTargetDart = 17,
};
WALLKEEP_ENUM(SkillLongFireType, None, ConcurrentDart, SequenceDart, ConcurrentLink, SequenceLink,
              ForwardDart, NearestTargetDart, RandomTargetDart, RandomDirectionDart,
              SymmetryDirectionDart, RotateDirectionDart, SurroundDart, FollowDart,
              RandomTargetPosDart, AttractToSelfDart, FixedDirectionDart, RandomPosDart,
              OrderedTargetDart);

/// Whom each new dart carries along.
enum class SkillDartAttachMode { None, Self, Target };
WALLKEEP_ENUM(SkillDartAttachMode, None, Self, Target);

/// The owner's fire point or node, the cast's fire position, or the city wall's node.
enum class SkillDartStartPositionMode { FirePoint, Node, FirePosition, Wall };
WALLKEEP_ENUM(SkillDartStartPositionMode, FirePoint, Node, FirePosition, Wall);

/// A search covers the fire range, the whole hit border, or the whole largest fight area.
enum class SkillFireRangeMode { Default, FullScreen, MaxFightArea };
WALLKEEP_ENUM(SkillFireRangeMode, Default, FullScreen, MaxFightArea);

enum class SkillShakeMode { None, FrontShake, FireShake };
WALLKEEP_ENUM(SkillShakeMode, None, FrontShake, FireShake);

/// The most darts that one volley makes, whatever the define and the owner's `DartCount` ask for.
/// Without a shot interval a volley makes all of its darts in one call.
inline constexpr int MostDartsPerVolley = 1000;
/// The most volleys after the first that one fire makes without a repeat interval, for the same
/// reason: they all come in one call. Volleys that a repeat timer spaces go on as long as their
/// count asks.
inline constexpr int MostDartRepeats = 100;

/// What a skill is made from. Times are in seconds, and angles in degrees about the up axis.
struct SkillDefine : GameDefine {
    std::string SpriteAtlas;
    std::string Icon;

    /// The wind-up before the fire, and the recovery after it.
    float FrontTime = 0.0f;
    float BackTime = 0.0f;
    /// Counts from the start of the wind-up.
    float CdTime = 0.0f;
    /// When positive, attributes cannot make the cool-down shorter than this.
    float MinCdTime = 0.0f;
    /// A fresh skill begins by cooling down.
    bool IsAutoEnterCd = false;
    SkillLongFireType LongFireType{};

    /// The owner's animation, from the start of the wind-up on.
    std::string FireAction;
    std::string FireFrontEffect;
    std::string FireEffect;
    /// Turns both effects along the fire direction, if the cast has targets.
    bool IsDirectivityFireEffect = false;
    /// The fire effect moves with the owner.
    bool FireEffectTailing = false;
    /// The fire effect plays at the cast's fire position, not at the owner's fire point.
    bool FireEffectAtFirePosition = false;
    std::string FireFrontSound;
    std::string FireSound;
    std::string FireHint;
    /// Scales the victim's own shake; 0 leaves it as it is.
    float AttackedShakeIntensity = 0.0f;
    std::string AttackedEffect;
    std::string AttackedSound;
    /// The owner stands still when a cast starts.
    bool AllowStopWalk = false;

    std::string Dart;
    /// The darts fly on, harmless, when their emitter is destroyed.
    bool DisableHoldDart = false;
    /// The fire finishes with the end of the last dart, not with the last shot.
    bool IsWaitForAllDartsFinish = false;
    /// Per volley. The owner's `DartCount` adds to it, and a positive `MaxDartCount` caps the sum,
    /// as `MostDartsPerVolley` always does.
    int DartCount = 0;
    int MaxDartCount = 0;
    /// Volleys after the first. The owner's `RepeatCount` adds to it, and without a repeat interval
    /// `MostDartRepeats` caps the sum.
    int DartRepeatCount = 0;
    float DartRepeatInterval = 0.0f;
    /// Each further volley searches anew, for this many targets more than `MaxTargetCount`.
    bool AgainLookForOnDartRepeat = false;
    int AgainLookForExtraTargetCount = 0;
    /// Shots per fan; 0 or less makes one fan of a whole volley.
    int DartShotCount = 0;
    /// Between the shots of a volley.
    float DartShotInterval = 0.0f;
    /// The steps by which a fan widens. The owner's `DartShotAngle` adds to the angle.
    float DartShotSpacing = 0.0f;
    float DartShotAngle = 0.0f;
    Vector3 DartFixedDirection;
    int DartSymAxisCount = 0;
    /// When positive, turns the first symmetry axis away from +z.
    float DartSymAxisOffsetAngle = 0.0f;
    /// The first symmetry axis is the owner's direction instead.
    bool IsDartSymForward = false;
    /// The rotating emitter's step; 0 spreads a volley over the full circle.
    float DartRotateAxisAngle = 0.0f;
    /// Set, it turns from +z towards +x.
    bool DartRotateAxisDirection = false;
    bool IsDartRotateAxisRandomStartDirection = false;
    float DartSurroundRadius = 0.0f;
    /// A dart follows its target, instead of flying to where the target was.
    bool IsDartTrackTarget = false;
    SkillDartAttachMode DartAttachMode{};
    /// When positive, a dart that is aimed at a point flies exactly this far.
    float DartPathLength = 0.0f;
    SkillDartStartPositionMode DartStartPositionMode{};
    TargetTrackerPositionMode DartTrackerPositionMode{};
    /// A dart starts at its target's x.
    bool IsDartStartPositionAlignX = false;
    /// Raises the start.
    float DartHeight = 0.0f;
    /// A dart that is aimed at a point keeps the height of its start.
    bool IsFixedDartHeight = false;
    /// Moves the start along the world's axes, after the dart has been aimed.
    Vector3 DartStartOffset;

    SkillFireRangeMode FireRangeMode{};
    float FireRange = 0.0f;
    /// The owner's `AttackRange` scales the range, beside its `SkillFireRange`.
    bool IsFireRangeWithAttackRange = false;
    /// A search reaches further by the owner's radius.
    bool IsCombineFireRangeAndRadius = false;
    ActorType TargetType{};
    /// Types that are listed earlier are picked first, and unlisted ones last.
    std::vector<ActorType> TargetTypeOrders;
    /// Actors this near to the far edge of the hit border rank with the first type.
    float TargetTypeOrderDistance = 0.0f;
    AppCore::UnionType UnionType{};
    /// When set, a search finds only actors with a buff of this category.
    std::string TargetBuffCategory;
    /// The emitter takes its targets from left to right.
    bool IsSortTargetX = false;
    /// The emission ends after as many shots as it has targets, if not before.
    bool UseTargetCountForDart = false;
    /// A target that is given, or tracked by a dart, may be dead. A search never finds one.
    bool IncludeDiedTarget = false;
    /// Never attacked, and aimed at only when a search finds nobody else.
    ActorType ExcludeAttackTargetType{};
    AppCore::DamageType DamageType{};
    AppCore::SpellType SpellType{};
    int MinTargetCount = 1;
    /// 0 or less for no limit.
    int MaxTargetCount = 0;
    /// Counts only with a limit.
    bool IsRandTarget = false;
    bool IsNearestTargetToCityWall = false;
    /// When positive, a search skips the actors that are nearer than this to the wall's line.
    float ExcludeTargetDistanceToCityWall = 0.0f;

    bool DisabledDamage = false;
    float FixedDamage = 0.0f;
    /// A normal skill takes the owner's `AttackForce` instead.
    float BaseDamage = 0.0f;
    float BaseDamageFactor = 1.0f;
    std::vector<DamageFactor> DamageFactors;
    bool DisabledBreakOut = false;
    /// All hits of a cast share one critical roll.
    bool IsUnifiedBreakOut = false;
    bool IsAlwaysBreakOut = false;
    /// The name of a `RestrainDefine`.
    std::string Restrain;
    /// Blood for each target that is hit, and for the owner at each fire.
    float Treat = 0.0f;
    float SelfTreat = 0.0f;
    /// A special skill fires without a full magic bar.
    bool IgnoreMagic = false;
    /// The battle does not read it.
    float Magic = 0.0f;
    /// Given to the owner when a cast starts; a negative amount is a cost.
    float AddMagic = 0.0f;
    /// For each target that is hit, and for the owner at each fire.
    std::vector<std::string> Buffs;
    std::vector<std::string> SelfBuffs;

    std::string TrapActor;
    /// From the owner, along the world's axes.
    Vector3 TrapOffset;
    std::string Link;
    /// Fired with each fire, and at the start of each wind-up.
    std::vector<std::string> ChildSkills;
    std::vector<std::string> FrontChildSkills;
    /// The largest angle by which a dart strays. It shows only with a `DartPathLength`.
    float AimingDithering = 0.0f;
    SkillShakeMode ShakeMode{};
    bool DisableLookAtTarget = false;
    /// Fired around each target that is hit, and never at that target.
    std::string SputteringSkill;
    /// Added around the owner at each fire.
    std::string Ring;

    /// The knock-up.
    bool Jackup = false;
    float JackupHeight = 0.0f;
    float JackupTime = 0.0f;
    /// The knock-back, away from the fire position unless it is random.
    bool Fallback = false;
    float FallbackDistance = 0.0f;
    float FallbackTime = 0.0f;
    bool RandomFallback = false;
    /// Towards the fire position, and never past it.
    bool Pull = false;
    float PullDistance = 0.0f;
    float PullTime = 0.0f;

    /// The attribute section that the damage formula reads.
    std::string CharacterSection;
    /// The name under which the skill and its darts read the owner's attributes.
    std::string CharacterEffectName;

    float GetBaseAttackTime() const { return FrontTime + BackTime; }

    int ClampDartCount(int dartCount) const {
        return MaxDartCount > 0 && MaxDartCount < dartCount ? MaxDartCount : dartCount;
    }

    static void DescribeFields(FieldTable<SkillDefine>& fields);
};

} // namespace Wallkeep::AppCore
