#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/event.h"
#include "base/function_ref.h"
#include "common/containers/logic_dictionary.h"
#include "common/containers/logic_set.h"
#include "common/pools/handle.h"
#include "fight_core/darts/check_hit_work.h"
#include "fight_core/darts/dart_define.h"
#include "fight_core/entities/game_entity.h"
#include "fight_core/entities/node.h"
#include "models/character_type.h"

namespace Wallkeep::AppCore {

class DartMotion;
class DartRayEffectUpdate;
class DartUpdate;

/// A skill's projectile. Its kind plans the legs of the flight, and a `DartMotion` flies each. It
/// only reports its hits: the damage is dealt by whoever listens to `OnHit`.
///
/// It finishes by arrival, by time, by its hit budget or by leaving the fight area, and is
/// destroyed without finishing when its owner is. Any hit can destroy it; its define, node, counts
/// and points then stay readable, while the owner, the tracker and the skill's define are gone.
///
/// Its frame step reads its first cache line and its members from `_life` to `_attachedActors`.
class alignas(CacheLineSize) Dart : public GameEntity<Dart, DartDefine> {
public:
    /// The length of a leg that is not meant to end.
    static constexpr float LongPathLength = 10000.0f;

    // Handlers stay attached in the pool, so subscribers leave on `OnDestroy` at the latest.

    /// The hit has been counted and `GetHitPosition` set. An earlier hit of the same frame may have
    /// killed or destroyed the target.
    Event<Dart&, Actor&> OnHit;
    /// With the old radius and the new one.
    Event<Dart&, float, float> OnRadiusChanged;
    /// Just before the dart destroys itself.
    Event<Dart&> OnFinish;

    // Life and flight: dart.cpp

    /// Battles use `ISingleFightController::AddDart`, which also registers the dart. Null for an
    /// unknown define or class, and for an owner whose destruction has been announced; otherwise
    /// the dart takes over the tracker. Without `skillDefine` it hits nothing.
    static Dart* Create(std::string_view defineName, Transform* parent, Actor& actor,
                        const SkillDefine* skillDefine, Vector3 startPos, TargetTracker* tracker,
                        int order);
    virtual void DoInit(const DartDefine& define, Transform* parent, Actor& actor,
                        const SkillDefine* skillDefine, Vector3 startPos, TargetTracker& tracker,
                        int order);

    // These two throw `NullReferenceException` once the dart is destroyed.
    Actor& GetActor() const { return Require(_actor, "The dart's actor"); }
    TargetTracker& GetTracker() const { return Require(_tracker, "The dart's tracker"); }
    /// May be null.
    const SkillDefine* GetSkillDefine() const { return _skillDefine.get(); }
    /// The skill's, or empty.
    std::string_view GetCharacterEffectName() const;
    /// The owner's attribute under that name.
    float GetCharacterValue(Models::CharacterType type) const;
    /// What the owner's `DartSpeed` multiplies the dart's speeds by.
    float GetSpeedFactor() const;

    Node& GetNode() { return _node; }
    const Node& GetNode() const { return _node; }
    Vector3 GetStartPos() const { return _life.StartPos; }
    void SetStartPos(Vector3 position) { _life.StartPos = position; }
    /// Counts from 1 within an emission.
    int GetOrder() const { return _life.Order; }
    void SetOrder(int order) { _life.Order = order; }
    /// Whether the last leg has ended.
    bool IsArrived() const { return _life.Arrived; }
    void SetArrived(bool arrived) { _life.Arrived = arrived; }

    float GetRadius() const { return _life.Radius; }
    /// Capped by the define's `MaxRadius`.
    void SetRadius(float radius, bool force = false);

    // Seconds. Both durations follow the owner's attributes from frame to frame.
    float GetElapsedTime() const { return _life.ElapsedTime; }
    float GetDuration() const { return _life.Duration; }
    void SetDuration(float duration) { _life.Duration = duration; }
    float GetDurationStay() const { return _life.DurationStay; }
    void SetDurationStay(float duration) { _life.DurationStay = duration; }

    int GetBounceTimes() const { return _life.BounceTimes; }
    void NotifyBounce();

    /// Ends the dart in its next step, or in the one that is running. Without `force`, one that has
    /// a life time or a hit budget and tracks no target drifts with the ground instead.
    void Finish(bool force);

    /// Drags the actor along, unless it carries a dart already or is destroyed.
    void AttachActor(Actor& actor);
    void DetachActor(Actor& actor);

    // Hits: dart_hits.cpp

    /// 0 or less for no limit.
    int GetMaxHitTimes() const { return _life.MaxHitTimes; }
    int GetHitTimes() const { return _life.HitTimes; }
    Vector3 GetHitPosition() const { return _life.HitPosition; }
    void SetHitPosition(Vector3 position) { _life.HitPosition = position; }

    /// Reports whom the dart touches along a segment, sampled a radius apart, with each sample. A
    /// dart that may hit the city wall tests only the wall's line. Safe on the batch's threads.
    void CheckHit(Vector3 beginPos, Vector3 endPos,
                  FunctionRef<void(Actor&, Vector3)> callback) const;
    /// Applies a hit, if the budget and the target's cool-down allow it.
    void Hit(HitItem item);

    /// The dart never hits the actor.
    void AddExcludedHitTarget(Actor& actor);
    /// Takes any range of `Actor*`.
    template <class Actors>
    void AddExcludedHitTargets(const Actors& actors) {
        for (Actor* actor : actors) {
            AddExcludedHitTarget(*actor);
        }
    }
    /// Forgets the actor's cool-down or exclusion.
    void RemoveHitTarget(Actor& actor);

    // What is drawn: dart_view.cpp

    /// Null also once the link's own duration has ended.
    Link* GetLink() const { return _link.Get(); }
    SceneObject* GetRayEffect() const { return _view.RayEffect.Get(); }
    /// Only while the effect manager admits another dart effect.
    bool LoadTemplate(std::string_view templateRes) override;

protected:
    /// The last step of `DoInit`: the kind resets itself and starts its first leg.
    virtual void DoLaunch() = 0;
    /// One frame of flight. Not called while the dart stays or drifts.
    virtual void DoUpdateLogic() = 0;
    virtual void DoHit(Actor& /*target*/) {}
    void DoDestroy() override;

    /// Replaces the leg with one of the define's `MotionMode`.
    void StartLeg(Vector3 from, Vector3 to, float accSpeed);
    /// Null when the mode has no motion.
    const DartMotion* GetLeg() const { return _leg; }
    /// Tells whether the leg has arrived; false when the step has destroyed the dart.
    bool StepLeg();
    /// `StepLeg` towards where the tracker is now.
    bool ChaseTracker();
    /// The last leg has ended.
    void Arrive();

private:
    /// Starts afresh with each life, and stays readable after its end.
    struct Life {
        Vector3 StartPos;
        Vector3 HitPosition;
        /// Grows on beyond the cap.
        float BaseRadius = 0.0f;
        float Radius = 0.0f;
        float Duration = 0.0f;
        float DurationStay = 0.0f;
        float ElapsedTime = 0.0f;
        float StayTime = 0.0f;
        float HitValidTime = 0.0f;
        int Order = 0;
        int MaxHitTimes = 0;
        int HitTimes = 0;
        int BounceTimes = 0;
        bool Arrived = false;
        bool IsFinished = false;
        bool IsStaying = false;
        bool IsFollowPlot = false;
        bool HasFiredOnHit = false;
    };

    struct ViewParts {
        Ref<DartUpdate> Update;
        Ref<SceneObject> RayEffect;
        Ref<DartRayEffectUpdate> RayEffectUpdate;
    };

    void InitRadius();
    void PlaceNode();
    float GetRadiusSpeed() const;
    void UpdateRadius();
    void UpdateDurations();
    void LogicFrameUpdate(LogicFrameManager& frames);
    void Move();
    void TestEnd();
    void RunFinish();
    Actor* GetTrackedActor() const;
    void FireChildSkill(Actor* excludeTarget);
    void DragAttachedActors();
    void ActorDestroy(Actor& actor);

    bool IsHitBudgetSpent() const;
    bool AdvanceHitWindow();
    void QueueHitTest(HitPosRange flown, HitPosRange trackerMove);
    bool BeginHitCd(Actor& target);
    void SetNextHitTime(Actor& target, std::int64_t time);
    void HitTrackedActor();
    void ClearHits();

    void PlaceTemplate();
    void CreateRayEffect();
    void CreateLink();
    void ShowRootObject();
    Vector3 GetLineStartPos() const;
    void MoveLink(Vector3 trackerPosition);
    void ResizeView();
    void ResizeRayEffect();
    void DestroyViewComponents();
    void FreeRayEffect();

    Life _life;
    Node _node;
    Actor* _actor = nullptr;
    TargetTracker* _tracker = nullptr;
    DartMotion* _leg = nullptr;
    std::shared_ptr<const SkillDefine> _skillDefine;
    Handle<Link> _link;
    CheckHitWork _checkHitWork{*this};
    LogicSet<Actor*> _attachedActors;
    Handle<Skill> _childSkill;
    ViewParts _view;
    /// The logic time from which each target may be hit again.
    LogicDictionary<Actor*, std::int64_t> _hitTargets;
};

} // namespace Wallkeep::AppCore
