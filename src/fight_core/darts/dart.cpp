/*
 * Runs a dart from its creation to its destruction. DoInit sets up its state, subscribes it to the
 * frame event and launches it. From then on LogicFrameUpdate updates the radius and the durations,
 * moves the node, tests for the end and, if the dart goes on, queues a hit test. Listeners and
 * child skills may destroy the dart in the middle of a step, so the code looks at IsDestroyed
 * after such calls before it uses the owner or the tracker again. DoDestroy takes back the
 * subscriptions and releases what the dart holds.
 */
#include "fight_core/darts/dart.h"

#include <utility>

#include "base/numerics.h"
#include "base/small_vector.h"
#include "common/defines/define_manager.h"
#include "common/timers/logic_time.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/darts/dart_motion_factory.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "fight_core/links/link.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {

using Models::CharacterType;

Dart* Dart::Create(std::string_view defineName, Transform* parent, Actor& actor,
                   const SkillDefine* skillDefine, Vector3 startPos, TargetTracker* tracker,
                   int order) {
    if (actor.IsDestructionAnnounced()) {
        return nullptr;
    }
    Dart* dart = DefineManager::Instance().CreateEntity<Dart, DartDefine>(
        defineName, parent, actor, skillDefine, startPos, Require(tracker, "The dart's tracker"),
        order);
    // A listener may have destroyed the dart during DoInit; the caller then gets null and not a
    // dead dart.
    return dart && !dart->IsDestroyed() ? dart : nullptr;
}

void Dart::DoInit(const DartDefine& define, Transform* parent, Actor& actor,
                  const SkillDefine* skillDefine, Vector3 startPos, TargetTracker& tracker,
                  int order) {
    GameEntity::DoInit(define, parent, true);
    _actor = &actor;
    actor.OnDestroy += Bind<&Dart::ActorDestroy>(this);
    _skillDefine = skillDefine ? ShareDefine(*skillDefine) : nullptr;
    _tracker = &tracker;

    _life = {};
    _life.StartPos = startPos;
    _life.Order = order;
    // A budget of 3 and an attribute of 2.7 give 5 hits. Both steps saturate, since an overflow to
    // a negative number would read as no limit.
    _life.MaxHitTimes = SaturatingAdd(
        define.HitTimes, SaturatingTruncateTo<int>(GetCharacterValue(CharacterType::DartHitTimes)));
    // Has to come before PlaceNode: with IsAlignRadius it writes the radius into StartPos.Y, which
    // PlaceNode then copies into the node.
    InitRadius();
    UpdateDurations();
    PlaceNode();
    PlaceTemplate();
    CreateRayEffect();

    // The owner announces its new link and skill, and a listener may destroy it.
    CreateLink();
    if (!IsDestroyed() && !define.Skill.empty()) {
        _childSkill = Skill::Create(define.Skill, nullptr, actor, SkillUsage::Dart);
    }
    if (IsDestroyed()) {
        return;
    }
    // Subscribed only after the check above, because DoDestroy has already run its Remove for a
    // dart that died during setup.
    LogicFrameManager::Instance().OnUpdate.Add(Bind<&Dart::LogicFrameUpdate>(this));
    ShowRootObject();
    DoLaunch();
}

void Dart::DoDestroy() {
    if (DartMotion* leg = std::exchange(_leg, nullptr)) {
        leg->Destroy();
    }
    ClearHits();
    LogicFrameManager::Instance().OnUpdate.Remove(Bind<&Dart::LogicFrameUpdate>(this));
    // DetachActor takes the actor out of the set, so the loop asks for the first one anew until
    // none is left.
    while (Actor* attached = _attachedActors.FirstOrDefault()) {
        DetachActor(*attached);
    }
    if (Link* link = _link.Get()) {
        link->Destroy();
    }
    DestroyViewComponents();
    if (Skill* skill = _childSkill.Get()) {
        skill->Destroy();
    }
    FreeRayEffect();
    std::exchange(_tracker, nullptr)->Destroy();
    _skillDefine = nullptr;
    std::exchange(_actor, nullptr)->OnDestroy -= Bind<&Dart::ActorDestroy>(this);
    GameEntity::DoDestroy();
}

void Dart::ActorDestroy(Actor& actor) {
    if (&actor == _actor) {
        Destroy();
    }
}

std::string_view Dart::GetCharacterEffectName() const {
    return _skillDefine ? std::string_view(_skillDefine->CharacterEffectName) : std::string_view();
}

float Dart::GetCharacterValue(CharacterType type) const {
    return GetActor().GetCharacters().GetValueByName(GetCharacterEffectName(), type,
                                                     CharacterReader::Dart);
}

float Dart::GetSpeedFactor() const {
    return GetDefine().DisableEffects ? 1.0f : 1.0f + GetCharacterValue(CharacterType::DartSpeed);
}

void Dart::PlaceNode() {
    _node.Init();
    _node.SetPosition(_life.StartPos);
    if (!GetDefine().DisableLookAt) {
        _node.LookAt(GetTracker().GetPosition());
    }
}

void Dart::InitRadius() {
    _life.BaseRadius = GetDefine().Radius;
    if (!GetDefine().DisableEffects) {
        _life.BaseRadius *= 1.0f + GetCharacterValue(CharacterType::AttackRange);
    }
    SetRadius(_life.BaseRadius, true);
}

void Dart::SetRadius(float radius, bool force) {
    const DartDefine& define = GetDefine();
    if (define.MaxRadius > 0.0f && radius > define.MaxRadius) {
        radius = define.MaxRadius;
    }
    // At the cap the radius no longer changes and the call ends here, though BaseRadius grows on.
    // InitRadius forces its call, so a radius equal to the initial 0 still sizes the view.
    if (radius == _life.Radius && !force) {
        return;
    }
    const float old = std::exchange(_life.Radius, radius);
    if (define.IsAlignRadius) {
        _life.StartPos.Y = radius;
    }
    ResizeView();
    OnRadiusChanged(*this, old, radius);
}

float Dart::GetRadiusSpeed() const {
    return GetDefine().RadiusSpeed * GetSpeedFactor();
}

void Dart::UpdateRadius() {
    if (GetDefine().RadiusSpeed > 0.0f) {
        _life.BaseRadius += GetRadiusSpeed() * LogicTime::IntervalSeconds;
        SetRadius(_life.BaseRadius);
    }
}

// Starts from the define each time, so the owner's factor does not compound from frame to frame. A
// Duration of 4 with an attribute of 0.5 gives 6, which a MaxDuration of 5 cuts to 5. A value from
// SetDuration lasts only if the define has no duration of its own; one from SetDurationStay is
// replaced at the next call.
void Dart::UpdateDurations() {
    const DartDefine& define = GetDefine();
    if (define.Duration > 0.0f) {
        const float factor = 1.0f + GetCharacterValue(CharacterType::Duration);
        _life.Duration = define.ClampDuration(define.Duration * factor);
    }
    _life.DurationStay = define.DurationStay + GetCharacterValue(CharacterType::DurationStay);
}

void Dart::LogicFrameUpdate(LogicFrameManager& /*frames*/) {
    if (IsDestroyed()) {
        return;
    }
    _life.ElapsedTime += LogicTime::IntervalSeconds;
    UpdateRadius();
    // A listener of OnRadiusChanged may have destroyed the dart, and UpdateDurations would then
    // throw for want of an owner.
    if (IsDestroyed()) {
        return;
    }
    UpdateDurations();

    // Both positions are read before the move, so that the hit test gets the way that the dart and
    // the tracker covered in this frame.
    const Vector3 begin = _node.GetPosition();
    const Vector3 trackerBefore = _tracker->GetPosition();
    Move();
    if (IsDestroyed()) {
        return;
    }
    const Vector3 trackerAfter = _tracker->GetPosition();
    MoveLink(trackerAfter);

    TestEnd();
    if (_life.IsFinished) {
        // The test would run after the dart's end, so its last step hits nothing.
        RunFinish();
        return;
    }
    if (AdvanceHitWindow()) {
        QueueHitTest({begin, _node.GetPosition()}, {trackerBefore, trackerAfter});
    }
    DragAttachedActors();
}

void Dart::Move() {
    // With a plot actor, a drifting dart skips DoUpdateLogic even at a walk rate of 0. Without one
    // it goes on flying as before.
    const Actor* plot = _life.IsFollowPlot ? GetFightController().GetPlotActor() : nullptr;
    if (plot) {
        const float walkRate = plot->GetCharacters().GetWalkRate();
        if (walkRate > 0.0f) {
            const float step = walkRate * LogicTime::IntervalSeconds;
            _node.SetPosition(_node.GetPosition() + Vector3::Back * step, walkRate);
        }
    } else if (!_life.IsStaying) {
        DoUpdateLogic();
    }
}

void Dart::TestEnd() {
    if (!GetDefine().EnabledOutOfArea &&
        !GetFightController().MaxFightAreaBorder.Contains(_node.GetPosition().XZ())) {
        _life.IsFinished = true;
    }
    // The life time leads into a stay and not straight to the end: with a Duration of 2 and a
    // DurationStay of 0.5, the dart stops flying at 2 seconds and finishes when StayTime has
    // reached 0.5.
    if (!_life.IsStaying && _life.Duration > 0.0f && _life.ElapsedTime >= _life.Duration) {
        _life.IsStaying = true;
    }
    // Without a stay time, the stay ends in the frame in which it begins.
    if (_life.IsStaying) {
        _life.StayTime += LogicTime::IntervalSeconds;
        if (_life.StayTime >= _life.DurationStay) {
            _life.IsFinished = true;
        }
    }
    if (IsHitBudgetSpent()) {
        _life.IsFinished = true;
    }
}

void Dart::Finish(bool force) {
    _life.IsFollowPlot = true;
    const bool tracksTarget = _skillDefine && _skillDefine->IsDartTrackTarget;
    const bool hasLimit = _life.Duration > 0.0f || _life.MaxHitTimes > 0;
    // A dart without a life time or a hit budget might drift on without end, so it finishes at
    // once. One with a limit is left to TestEnd.
    if (force || tracksTarget || !hasLimit) {
        _life.IsFinished = true;
    }
}

// The hit and the child skill may each destroy the dart, hence the check before each next step.
// OnFinish comes before Destroy, while listeners can still reach the owner and the tracker.
void Dart::RunFinish() {
    HitTrackedActor();
    if (!IsDestroyed() && GetDefine().FireOnFinish) {
        FireChildSkill(GetDefine().ExcludeTrackTargetOnFire ? GetTrackedActor() : nullptr);
    }
    if (!IsDestroyed()) {
        OnFinish(*this);
        Destroy();
    }
}

Actor* Dart::GetTrackedActor() const {
    // The cast also gives null for a null tracker, so this can be called after the dart's
    // destruction.
    const auto* movable = dynamic_cast<const MovableTargetTracker*>(_tracker);
    return movable ? movable->GetTarget() : nullptr;
}

void Dart::NotifyBounce() {
    ++_life.BounceTimes;
    if (GetDefine().FireOnBounce) {
        FireChildSkill(nullptr);
    }
}

void Dart::FireChildSkill(Actor* excludeTarget) {
    if (Skill* skill = _childSkill.Get()) {
        skill->Fire(_node.GetPosition(), excludeTarget);
    }
}

void Dart::StartLeg(Vector3 from, Vector3 to, float accSpeed) {
    if (DartMotion* old = std::exchange(_leg, nullptr)) {
        old->Destroy();
    }
    _leg = DartMotionFactory::Create(GetDefine().MotionMode, *this, from, to, accSpeed);
}

bool Dart::StepLeg() {
    if (_leg) {
        _leg->UpdateLogic();
    }
    // Reads the member again: if the step has destroyed the dart, DoDestroy has set it to null.
    return _leg && _leg->IsArrived();
}

bool Dart::ChaseTracker() {
    if (_leg) {
        _leg->SetDestPos(_tracker->GetPosition());
    }
    return StepLeg();
}

void Dart::Arrive() {
    _life.Arrived = true;
    Finish(false);
}

void Dart::AttachActor(Actor& actor) {
    if (IsDestructionAnnounced() || actor.IsDestructionAnnounced() || !actor.AttachDart(this)) {
        return;
    }
    // Subscribes only on a successful Add, which pairs with the successful Remove in DetachActor,
    // so an actor carries one handler at most.
    if (_attachedActors.Add(&actor)) {
        actor.OnDestroy += Bind<&Dart::DetachActor>(this);
    }
}

void Dart::DetachActor(Actor& actor) {
    if (_attachedActors.Remove(&actor)) {
        actor.OnDestroy -= Bind<&Dart::DetachActor>(this);
        actor.DetachDart(this);
    }
}

void Dart::DragAttachedActors() {
    if (_attachedActors.IsEmpty()) {
        return;
    }
    const Vector3 position = _node.GetPosition();
    // Walks a copy, so the set may change during the loop; the Contains check passes over actors
    // detached in the meantime.
    for (Actor* actor : SmallVector<Actor*, 32>(_attachedActors)) {
        if (_attachedActors.Contains(actor)) {
            Node& node = actor->GetNode();
            const float way = Vector3::Distance(node.GetPosition(), position);
            // The second argument is the speed of the jump: 0.5 units in a step of 0.05 seconds
            // make 10 units per second.
            node.SetPosition(position, way / LogicTime::IntervalSeconds);
        }
    }
}

} // namespace Wallkeep::AppCore
