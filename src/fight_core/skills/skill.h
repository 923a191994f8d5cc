#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/timers/timer.h"
#include "fight_core/actors/damage.h"
#include "fight_core/characters/character_reads.h"
#include "fight_core/controllers/fight_code.h"
#include "fight_core/entities/game_entity.h"
#include "fight_core/skills/skill_define.h"
#include "fight_core/skills/skill_target.h"
#include "models/character_type.h"

namespace Wallkeep::AppCore {

/// Who made a skill. Only the first three change how it behaves.
enum class SkillUsage {
    Undefined = 0,
    /// Paced by the attack speed, and as strong as the attack force.
    Normal = 1,
    /// Needs a full magic bar.
    Special = 2,
    /// Never refused.
    Child = 3,
    Buff = 4,
    Dart = 5,
    Halo = 6,
};
WALLKEEP_ENUM(SkillUsage, Undefined, Normal, Special, Child, Buff, Dart, Halo);

/// One way for an actor to act. A cast picks its targets, winds up (the front phase), fires and
/// recovers (the back phase); the cool-down runs beside them, from the start. A phase shorter than
/// a millisecond takes no timer, and is entered and left at once. The owner's events tell of each.
///
/// This class fires the effects on the owner only, and stays firing until `FireFinish` is called.
///
/// Any event or hit can destroy the skill, which then drops the rest of what it was doing. Its id,
/// define and usage stay readable, and it refuses to fire and to attack.
class Skill : public GameEntity<Skill, SkillDefine> {
public:
    // Life, phases and firing: skill.cpp

    /// Null for an unknown define or class, and for an actor that is being destroyed or has been.
    static Skill* Create(std::string_view defineName, Transform* parent, Actor& actor,
                         SkillUsage usage);
    virtual void DoInit(const SkillDefine& define, Transform* parent, Actor& actor,
                        SkillUsage usage);

    /// The owner. Throws `NullReferenceException` once the skill is destroyed.
    Actor& GetActor() const { return Require(_actor, "The skill's actor"); }
    /// The owner's attribute under the define's `CharacterEffectName`.
    float GetCharacterValue(Models::CharacterType type) const;
    /// Whose effect group the skill's reads take: a normal skill's reads are told apart, for
    /// some characteristics only normal attacks read.
    CharacterReader GetReader() const {
        return IsNormal() ? CharacterReader::NormalSkill : CharacterReader::Skill;
    }

    SkillUsage GetUsage() const { return _usage; }
    bool IsNormal() const { return _usage == SkillUsage::Normal; }
    bool IsSpecial() const { return _usage == SkillUsage::Special; }
    bool IsChild() const { return _usage == SkillUsage::Child; }

    // In seconds, after the owner's attributes.
    float GetFrontTime() const;
    float GetBackTime() const;
    float GetCdTime() const;
    /// 0 unless the skill is cooling down.
    float GetElapsedCdTime() const;

    bool IsFronting() const { return _frontTimer.IsActive(); }
    bool IsBacking() const { return _backTimer.IsActive(); }
    bool IsCding() const { return _cdTimer.IsActive(); }
    bool IsMagicEnough() const;

    /// The `FightCode` that a `Fire` would give, but for its targets.
    int CheckFire() const;
    bool CanFire() const { return CheckFire() == FightCode::Success; }

    // Each gives a `FightCode`, and fires from the owner's position unless it is given another.
    int Fire(Actor& target);
    int Fire(Actor& target, Vector3 firePosition);
    int Fire(std::span<Actor* const> targets);
    // These two search for their targets. `excludeTarget` may be null.
    int Fire();
    int Fire(Vector3 pos, Actor* excludeTarget);

    /// Abandons a cast in its front phase, and with it the cool-down. Otherwise nothing.
    void Cancel();
    /// Ends the back phase now, if the skill is in it.
    void SkipBack();
    /// Ends the fire, so that a normal or special skill can be cast again.
    virtual void FireFinish();

    /// Where the present cast searches, and what it knocks back from and pulls towards.
    Vector3 GetFirePosition() const { return _firePosition; }
    Vector3 GetFireDirection() const { return _fireDirection; }
    void SetFireDirection(Vector3 direction) { _fireDirection = direction; }

    // Targets: skill_targeting.cpp

    const SkillTargetList& GetTargets() const { return _targets; }
    /// After the owner's attributes.
    float GetFireRange() const;

    /// Whether the target's union, type and state suit the define.
    bool CheckTarget(const Actor& target) const;
    /// Whether the skill may aim at the target but never attacks it.
    bool CheckExcludeAttackTarget(const Actor& target) const;
    bool IsTargetFull(const SkillTargetList& targets, int extraMaxTargetCount) const;
    /// False when the list is full or the target does not suit.
    bool AddTarget(SkillTargetList& targets, Actor& target, int extraMaxTargetCount) const;
    /// Searches around `pos`, ranks what it finds and adds its picks.
    void AddRangeTargets(SkillTargetList& targets, const ExcludedTargets& excludedTargets,
                         Vector3 pos, int extraMaxTargetCount) const;

    void AddExcludedTarget(Actor& actor) { _excludedTargets.Add(actor); }
    /// Without `destroy`, someone else has taken over the entries.
    void ClearTargets(bool destroy);
    void ClearExcludedTargets() { _excludedTargets.Clear(); }

    // Darts: skill_darts.cpp. An `Add` gives null when no dart was made or it has ended already.

    /// The name of the dart define. It starts as the skill define's, and buffs replace it.
    const std::string& GetDart() const { return _dart; }
    void SetDart(std::string_view defineName) { _dart = defineName; }
    Vector3 GetDartStartPosition() const;
    /// In seconds, after the owner's attributes.
    float GetDartRepeatInterval() const;

    /// Tracks the target or flies to where it is now, as the define says.
    Dart* AddDart(std::string_view defineName, Vector3 startPos, const SkillTarget& target,
                  int order);
    Dart* AddDartWithTrackTarget(std::string_view defineName, Vector3 startPos,
                                 const SkillTarget& target, int order);
    Dart* AddDartWithTrackTarget(std::string_view defineName, Vector3 startPos, Actor& target,
                                 int order);
    Dart* AddDartWithFixedTarget(std::string_view defineName, Vector3 startPos, Vector3 targetPos,
                                 int order);
    /// Has the dart carry whom `DartAttachMode` names. `target` may be null.
    void AttachDart(Dart& dart, Actor* target);

    // Hits: skill_attack.cpp

    /// One whole hit: displacements, buffs, damage, heal and sputtering. On a target that has been
    /// destroyed it still raises its events and sputters.
    void Attack(Actor& target, DamageSource& source);
    /// Enters this skill in `source`.
    void Damage(Actor& target, DamageSource& source);
    void Treat(Actor& target);
    void AddBuffs(Actor& target);
    /// The owner gets the define's ring, centred on `target`.
    void AddRing(const Actor& target);
    float GetRestrainFactor(const Actor& target) const;

protected:
    /// Overrides call it first, and stop if the skill `HasEnded` then.
    virtual void DoFire();
    virtual void DoEnterFront();
    virtual void DoLeaveFront();
    virtual void DoEnterBack();
    virtual void DoLeaveBack();
    virtual void DoEnterCd();
    virtual void DoLeaveCd();
    virtual void DoCancel();
    virtual void DoFireFinish();
    void DoDestroy() override;

    bool HasEnded() const { return IsDestroying() || IsDestroyed(); }
    /// Counts the casts begun in this life, so that a fire can tell whether one of its hits has
    /// begun another.
    std::uint32_t GetCastCount() const { return _castCount; }
    const ExcludedTargets& GetExcludedTargets() const { return _excludedTargets; }
    /// Destroys the targets and clears the excluded ones.
    void ForgetTargets();

private:
    /// Handles, since whoever walks the owner's skills can destroy a child.
    using ChildList = std::vector<Handle<Skill>>;

    void CreateTimers();
    void CreateChildSkills();
    Skill* CreateChildSkill(std::string_view defineName) const;
    void DestroyChildSkills();
    void FireChildSkills();
    /// Each child searches around the owner and fires, with no check, no phases and no magic.
    void FireDirectly(const ChildList& children);

    float ScaleByAttackSpeed(float time) const;
    /// The origin once the skill is destroyed.
    Vector3 GetOwnerPosition() const;
    int FireAt(std::span<Actor* const> targets, Vector3 firePosition);
    int InternalFire();
    /// Each step calls out, so the next one runs only if the skill has survived it.
    void RunSteps(std::initializer_list<void (Skill::*)()> steps);
    void StopWalking();
    void FaceFirstTarget();
    void SettleMagic();
    void EnterFront();
    void FinishFront();
    void EnterBack();
    bool EnterCd();
    void EnterOrSkipCd();

    void FrontTimerTick();
    void BackTimerTick();
    void CdTimerTick();
    template <int Change>
    void CountFronting();
    template <int Change>
    void CountBacking();
    void Reset(Actor& actor, Actor& attacker);

    /// The point that a dart flies to when it is sent towards `targetPos`.
    Vector3 AimDart(Vector3 startPos, Vector3 targetPos) const;
    Dart* LaunchTrackingDart(std::string_view defineName, Vector3 startPos, TargetTracker& tracker,
                             Actor* target, int order);
    Dart* LaunchDart(std::string_view defineName, Vector3 startPos, TargetTracker& tracker,
                     Actor* target, int order);

    bool IsImmune(const Actor& target) const;
    Vector3 GetFallbackDirection(const Actor& target) const;
    void Jackup(Actor& target);
    void Fallback(Actor& target);
    void Pull(Actor& target);
    void GiveBuffs(Actor& target, const std::vector<std::string>& defineNames);
    void Heal(Actor& target, float blood);
    void Sputter(Actor& target);

    Actor* _actor = nullptr;
    SkillUsage _usage{};
    /// From the fire until `FireFinish`.
    bool _isFiring = false;
    bool _isCreatingChildSkills = false;
    std::uint32_t _castCount = 0;
    Vector3 _firePosition;
    Vector3 _fireDirection;
    BreakOutResult _unifiedBreakOutResult;
    std::string _dart;

    OwnedTimer _frontTimer;
    OwnedTimer _backTimer;
    OwnedTimer _cdTimer;

    SkillTargetList _targets;
    ExcludedTargets _excludedTargets;
    ChildList _childSkills;
    ChildList _frontChildSkills;
    Handle<Skill> _sputteringSkill;
};

} // namespace Wallkeep::AppCore
