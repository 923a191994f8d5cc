#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "base/enums.h"
#include "common/defines/value_param.h"
#include "fight_core/actors/actor_type.h"
#include "fight_core/actors/damage_type.h"
#include "fight_core/characters/character_effect_data.h"
#include "fight_core/entities/game_define.h"

namespace Wallkeep::AppCore {

enum class SkillUsage;

/// What makes a buff cast one of its skills. The events are the carrier's, except `ApplySkillCard`.
/// A `WithPosition` mode casts around the place of the hit, a `WithTarget` mode at who was hit.
enum class BuffFireMode {
    None = 0,
    Added = 1,
    Removed = 2,
    Interval = 3,
    /// The normal skill has finished its attack on a target.
    NormalSkillFire = 4,
    Kill = 5,
    Born = 6,
    MatchSkillFire = 7,
    MatchSkillFireFinish = 8,
    MatchDartHitWithPosition = 9,
    MatchDartHitWithTarget = 10,
    MatchDartFinish = 11,
    /// At each interval tick, once for each matching dart in flight.
    MatchDartInterval = 12,
    MatchSkillKillWithPosition = 13,
    MatchSkillKillWithTarget = 14,
    MatchSkillBreakOutWithPosition = 15,
    MatchSkillBreakOutWithTarget = 16,
    AddMagicBreakOut = 17,
    ApplySkillCard = 18,
    /// Another actor's skill has finished its attack on the carrier.
    MatchSkillAttackFinishBy = 19,
    MatchSkillWithUnifiedBreakOut = 20,
    MatchSkillWithoutUnifiedBreakOut = 21,
    ArrivedCityWallFire = 22,
    Died = 23,
};
WALLKEEP_ENUM(BuffFireMode, None, Added, Removed, Interval, NormalSkillFire, Kill, Born,
              MatchSkillFire, MatchSkillFireFinish, MatchDartHitWithPosition,
              MatchDartHitWithTarget, MatchDartFinish, MatchDartInterval,
              MatchSkillKillWithPosition, MatchSkillKillWithTarget, MatchSkillBreakOutWithPosition,
              MatchSkillBreakOutWithTarget, AddMagicBreakOut, ApplySkillCard,
              MatchSkillAttackFinishBy, MatchSkillWithUnifiedBreakOut,
              MatchSkillWithoutUnifiedBreakOut, ArrivedCityWallFire, Died);

/// Where a buff's view sits on its carrier. `None` hides it.
enum class BuffPosition { None, Head, Body, Foot, Special };
WALLKEEP_ENUM(BuffPosition, None, Head, Body, Foot, Special);

/// Always the first skill, each in turn, by weight, or the first with a target in its range.
enum class BuffSkillSelectMode { None, Ordered, Random, ValidRange };
WALLKEEP_ENUM(BuffSkillSelectMode, None, Ordered, Random, ValidRange);

enum class ChildBuffAddMode { AfterAdd, Custom, Interval };
WALLKEEP_ENUM(ChildBuffAddMode, AfterAdd, Custom, Interval);

/// `Added` effects last as long as the buff. `Custom` leaves them to its kind.
enum class BuffCharacterEffectMode { Added, Custom };
WALLKEEP_ENUM(BuffCharacterEffectMode, Added, Custom);

struct BuffReplaceDartItem {
    /// A wildcard pattern.
    std::string OldDart;
    std::string NewDart;

    static void DescribeFields(FieldTable<BuffReplaceDartItem>& fields);
};

/// The file of every `BuffDefine`.
inline constexpr char BuffDefinesFile[] = "ClientBuffDefines.json";

/// A named buff. `EntityType` picks its kind. Times are in seconds, and an empty name means none.
struct BuffDefine : GameDefine {
    // Presentation.
    std::string Atlas;
    std::string Icon;
    BuffPosition Position{};
    /// For `Special`: the child of the carrier's template under which the view is placed, and how.
    std::string SpecialName;
    Vector3 Offset;
    Vector3 EulerAngles;
    bool ShakeAttacked = false;
    bool ChangeColorAttacked = false;
    bool ShowExecuteHint = false;

    // Stacking and exclusion, which `Actor::AddBuff` applies.
    /// Adding it again only restarts the duration of the one that is held.
    bool IsSingle = false;
    /// Destroys a held buff of the same category, if that has this flag too.
    bool IsReplaceSameCategory = false;
    std::string Category;
    /// The buff is refused, or expelled, by one that lists this tag in `ExcludeByTags`.
    std::string ExcludeTag;
    std::vector<std::string> ExcludeByTags;
    /// The chance to be exempt from that.
    float IgnoreExcludeTagRate = 0.0f;

    // Life time, and what lives as long.
    /// Unless positive, the buff lives until it is removed.
    float Duration = 0.0f;
    /// The least that the attacker's `BuffDuration` can make of `Duration`.
    float MinDuration = 0.0f;
    float Interval = 0.0f;
    /// When positive, the buff ends with that many ticks.
    int IntervalTimes = 0;
    bool RemoveOnDead = false;
    bool RemoveOnFireFinish = false;
    BuffCharacterEffectMode CharacterEffectMode{};
    std::vector<CharacterEffectData> CharacterEffects;
    AppCore::ChildBuffAddMode ChildBuffAddMode{};
    std::vector<std::string> ChildBuffs;
    std::vector<std::string> Halos;

    // Firing.
    BuffFireMode FireMode{};
    std::vector<std::string> Skills;
    BuffSkillSelectMode SkillSelectMode{};
    /// By index of `Skills`; a missing one is 0.
    std::vector<int> SkillSelectWeights;
    /// Moves on to the next skill even after a failed cast.
    bool IgnoreFireResult = false;
    /// The chance that a trigger fires, so a define without it never does.
    float FireRate = 0.0f;
    /// 0 is unlimited, and a negative number never fires.
    int MaxFireTimes = 0;
    /// How many triggers are passed over before each one that counts.
    int FireAccCount = 0;
    /// A pause of this length between triggers starts that count again.
    float FireAccResetTimeout = 0.0f;
    float FireDelay = 0.0f;
    bool StandBeforeFire = false;
    /// The cast does not aim at the target that triggered it.
    bool ExcludedHitTargetsOnFire = false;
    /// Casts around the target rather than at it.
    bool IsSputteringFire = false;
    /// Collects targets in range: around the carrier, or when sputtering with the target included.
    bool IsForceRangeFire = false;
    /// A wildcard pattern for the cards that the buff hears of; empty for all.
    std::string SkillCard;

    // What the buff reacts to. Names are wildcard patterns, and no pattern matches nothing. Every
    // other test passes while it is left empty or 0.
    std::vector<std::string> MatchSkills;
    std::vector<std::string> ExcludeSkills;
    std::vector<SkillUsage> MatchSkillUsages;
    std::vector<AppCore::SpellType> MatchSkillSpellTypes;
    std::vector<std::string> MatchDarts;
    std::vector<std::string> ExcludeDarts;
    int MatchDartHitTimes = 0;
    int MatchDartOrder = 0;
    std::vector<std::string> MatchBuffs;
    ActorType MatchTargetType{};

    // Parameters, whose meaning is up to the kind.
    float Delta = 0.0f;
    /// `Delta` is a share of some base value; see `Buff::EvaluateDelta`.
    bool IsDeltaFactor = false;
    float ExtraDelta = 0.0f;
    bool IsExtraDeltaFactor = false;
    float Distance = 0.0f;
    AppCore::DamageType DamageType{};
    AppCore::SpellType SpellType{};
    float BaseDamage = 0.0f;
    std::vector<DamageFactor> DamageFactors;
    std::string CharacterSection;
    /// The name by which attributes are read for the buff's duration, interval and damage.
    std::string CharacterEffectName;
    std::string Link;
    std::string NormalSkill;
    std::vector<std::string> ExtraBuffs;
    bool IsKeepCharacterEffect = false;
    Models::CharacterType FromCharacterType{};
    Models::CharacterType ToCharacterType{};
    Models::CharacterEffectStyle ToCharacterEffectStyle{};
    std::vector<FloatParam> FloatParams;
    std::vector<StringParam> StringParams;
    std::vector<BuffReplaceDartItem> ReplaceDartItems;
    std::vector<std::string> LayerBodyTemplates;
    std::string BodyTemplate;

    /// The new name by the first rule that matches, or null.
    const std::string* GetReplaceDart(std::string_view oldDart) const;
    bool CanExcludeBy(std::string_view tag) const;

    static void DescribeFields(FieldTable<BuffDefine>& fields);

    /// True the first time only, for each: a duration or an interval that no timer can wait is
    /// said once for the buff, not at every cast.
    bool TakeDurationReport() const { return _durationReport.Take(); }
    bool TakeIntervalReport() const { return _intervalReport.Take(); }

private:
    /// A copy of the define, as a reader makes, has said nothing yet.
    class Report {
    public:
        Report() = default;
        Report(const Report&) {}
        Report& operator=(const Report&) { return *this; }

        bool Take() const { return !_isTaken.exchange(true); }

    private:
        mutable std::atomic<bool> _isTaken = false;
    };

    Report _durationReport;
    Report _intervalReport;
};

} // namespace Wallkeep::AppCore
