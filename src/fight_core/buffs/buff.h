#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "base/event.h"
#include "common/containers/logic_set.h"
#include "common/pools/handle.h"
#include "common/timers/timer.h"
#include "fight_core/buffs/buff_define.h"
#include "fight_core/buffs/buff_skills.h"
#include "fight_core/characters/character_effect.h"
#include "fight_core/entities/entity_group.h"
#include "fight_core/entities/game_entity.h"
#include "fight_core/frame/logic_looper.h"

namespace Wallkeep::AppCore {

struct BreakOutResult;
struct DamageResult;
struct DamageSource;

/// Something that lives on one actor, its carrier, on behalf of another, its attacker. As its
/// define says, it changes attributes, brings child buffs and halos, ticks, and casts skills when
/// it is triggered. Kinds add to that through the hooks.
///
/// It is made by `Actor::AddBuff` and leaves by `Destroy`. Whatever raises an event can end the
/// buff and its carrier, so code that goes on afterwards tests `HasActor`.
class Buff : public GameEntity<Buff, BuffDefine> {
public:
    /// A kind's running amount for the view to show, such as what a shield has left.
    float MeasureValue = 0.0f;

    /// For `Actor::AddBuff`. Null for an unknown define or class. `attacker` may be null.
    static Buff* Create(std::string_view defineName, Transform* parent, Actor& actor,
                        Actor* attacker);

    virtual void DoInit(const BuffDefine& define, Transform* parent, Actor& actor, Actor* attacker);

    /// The carrier's call once it holds the buff: the define's own steps, and then `DoAdded`.
    void NotifyAdded();
    /// The carrier's call once it has let go: `DoRemoved`, and then the define's own steps.
    void NotifyRemoved();

    /// False once the buff or its carrier has been destroyed.
    bool HasActor() const { return _actor != nullptr; }
    /// The carrier. Throws `NullReferenceException` unless `HasActor`.
    Actor& GetActor() const { return Require(_actor, "The buff's actor"); }
    /// Null once the attacker's destruction has been announced.
    Actor* GetAttacker() const { return _attacker.Get(); }

    // In seconds; 0 for a buff that does not expire.
    float GetTotalDuration() const;
    float GetRemainingDuration() const;
    void ResetDuration();

    /// `Delta`, or with `IsDeltaFactor` that share of `baseValue`.
    float EvaluateDelta(float baseValue) const;

    bool IsMatchSkill(const Skill& skill) const;
    bool IsExcludeSkills(const Skill& skill) const;
    bool IsMatchDart(const Dart& dart) const;
    bool IsExcludeDarts(const Dart& dart) const;
    bool IsMatchBuff(const Buff& buff) const;
    bool IsMatchTargetType(const Actor& target) const;

    /// Triggers a cast, which must still pass the define's limits and its draw, and may be delayed.
    /// Without a target the skill finds its own. Does nothing for a destroyed buff.
    void Fire(Actor* target = nullptr);
    /// The same for a cast around a position.
    void Fire(Vector3 pos, Actor* excludeTarget = nullptr);

    BuffSkills& GetSkills() { return _skills; }

protected:
    /// Of every filter that a kind registers.
    static constexpr int FilterPriority = 0;

    /// Not reached when the define's own steps have already ended the buff.
    virtual void DoAdded() {}
    /// Runs in every life, so also without a `DoAdded` before it, and when the carrier is gone.
    virtual void DoRemoved() {}
    /// Follows the tick's child buffs and casts, if the buff has survived them.
    virtual void DoInterval() {}
    virtual void DoActorDied(Actor& /*attacker*/) {}

    // Asked once, for the timers, and only when the define's own value is positive.
    virtual float GetDuration() const;
    virtual float GetInterval() const { return GetDefine().Interval; }

    /// Darts are many, so only a kind that answers true gets the four dart hooks for certain.
    virtual bool WatchesDarts() const;
    virtual void DoDartAdded(Dart&) {}
    /// Also for a dart that is older than the buff, which gets none of the other three.
    virtual void DoDartRemoved(Dart&) {}
    virtual void DoDartHit(Dart&, Actor& /*target*/) {}
    virtual void DoDartFinish(Dart&) {}

    /// A kind that overrides `DoNotifyApplySkillCard` answers true.
    virtual bool WatchesSkillCards() const;
    /// For cards that match `SkillCard`: event cards, and normal cards applied to the carrier.
    virtual void DoNotifyApplySkillCard(const SkillCardLevelDefine&) {}

    /// Subscribes for a kind, until just before `DoRemoved`. The event may go away first.
    template <class... Args, class Handler>
    void Watch(Event<Args...>& event, Handler handler) {
        if (IsHeld()) {
            _kindWatches.push_back(event.Subscribe(std::move(handler)));
        }
    }
    void StopWatching() { _kindWatches.clear(); }

    /// Whether the buff's removal has not begun.
    bool IsHeld() const { return HasActor() && !IsDestroying(); }
    /// The carrier's attributes. Throws like `GetActor`.
    Characters& GetCharacters() const;
    /// 1 plus the carrier's `Duration` attribute, read by the define's effect name.
    float GetDurationFactor() const;

    /// Applies the define's `CharacterEffects`, unless they are applied already.
    void AddEffects();
    void ClearEffects();
    /// Takes a kind's own effects off the carrier, if that still exists, and empties the list.
    void RemoveEffects(CharacterEffectList& effects) const;
    void AddChildBuffs();
    void AddChaildHalos();

    void DoBeforeDestroy() override;
    void DoDestroy() override;

private:
    /// Whom a cast is aimed at, who may be gone by the time of a delayed one.
    struct FireTarget {
        Handle<Actor> Life;
        Vector3 LastPosition;
        Subscription Watch{};
    };

    void InitView(const BuffDefine& define, Transform* parent, const Actor& actor);
    void WatchAttacker();
    void StartTimers();
    template <class TEntity, class Make>
    void AddChildren(const std::vector<std::string>& names, EntityGroup<TEntity>& children,
                     Make make);
    void DurationTimerTick();
    void IntervalTimerTick();
    void FireAccTimerTick();

    void SubscribeTriggers();
    void SubscribeFireMode(Actor& actor);
    void FireAtDarts();
    void FireAtHit(Actor& target, Vector3 hitPosition);
    void FireUnlessReentrant(const Skill& cause, Actor* target = nullptr);
    void ActorDied(Actor& sender, Actor& attacker);
    void ActorSkillAttackFinish(Actor& sender, Skill& skill, Actor& target);
    void ActorSkillAttackedFinishBy(Actor& sender, Skill& skill, Actor& attacker);
    void ActorSkillFire(Actor& sender, Skill& skill, const BreakOutResult& breakOut);
    void ActorSkillFireFinish(Actor& sender, Skill& skill);
    void ActorSkillDamage(Actor& sender, Skill& skill, Actor& target, const DamageResult& result);
    void ActorKill(Actor& sender, Actor& target, const DamageSource& source);
    void NotifyApplySkillCard(ISingleFightController& sender, Actor* actor,
                              const SkillCardLevelDefine& levelDefine);
    void DartAdded(Actor& sender, Dart& dart);
    void DartRemoved(Actor& sender, Dart& dart);
    void DartHit(Dart& dart, Actor& target);
    void DartFinish(Dart& dart);
    void StopWatchingDart(Dart& dart);

    bool PrepFire();
    template <class Cast>
    void CastAfterFireDelay(Cast cast);
    void InternalFire(FunctionRef<int(Skill&)> cast);
    int CastAt(Skill& skill, const FireTarget& target) const;
    int CastWithoutTarget(Skill& skill) const;

    Handle<Actor> _actor;
    Handle<Actor> _attacker;

    bool _hasEffects = false;
    CharacterEffectList _effects;
    EntityGroup<Buff> _childBuffs;
    EntityGroup<Halo> _childHalos;

    /// These outlast the removal, whose own cast may trigger the buff again.
    std::vector<Subscription> _triggers;
    std::vector<Subscription> _kindWatches;
    LogicSet<Dart*> _darts;

    OwnedTimer _durationTimer;
    OwnedTimer _intervalTimer;
    OwnedTimer _fireAccTimer;
    /// The ticks that are left; unlimited unless positive.
    int _intervalTimes = 0;

    BuffSkills _skills;
    int _fireAccCount = 0;
    int _fireTimes = 0;
    bool _lastFireSuccess = true;
    LogicLooper::DelayItemOwner _delayItemOwner;
};

} // namespace Wallkeep::AppCore
