/*
 * Drives a pooled ring from creation to its return. `DoInit` ties it to its owner's events and to
 * the logic frame update. From then on a frame moves the radius through the current motion,
 * searches the disc around the fixed centre and attacks targets not yet hit in this pass.
 * `_targets` carries those hits from frame to frame and is emptied between passes. The owner's
 * death, and if the define says so its walking or taking damage, ends the ring early through
 * `Destroy`, and `DoDestroy` undoes what `DoInit` set up.
 */
#include "fight_core/rings/ring.h"

#include <algorithm>
#include <utility>

#include "app_client/scene_object_pool.h"
#include "common/defines/define_manager.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "fight_core/rings/ring_montion.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {

namespace SceneObjectPool = AppClient::SceneObjectPool;

Ring* Ring::Create(std::string_view defineName, Transform* parent, Actor& actor, Skill& skill,
                   Vector3 centerPos) {
    return DefineManager::Instance().CreateEntity<Ring, RingDefine>(defineName, parent, actor,
                                                                    skill, centerPos);
}

void Ring::DoInit(const RingDefine& define, Transform* parent, Actor& actor, Skill& skill,
                  Vector3 centerPos) {
    GameEntity::DoInit(define, parent, true);
    _actor = &actor;
    _skill = &skill;
    _centerPos = centerPos;
    // The object comes from a pool, so the count of an earlier life has to be reset.
    _times = 0;
    _radius = define.BeginRadius;
    // Radii of 5 to 2 start with `ZoomOut`, 2 to 5 with `ZoomIn`; equal radii also count as
    // `ZoomIn`.
    _state = define.EndRadius < define.BeginRadius ? RingState::ZoomOut : RingState::ZoomIn;

    // Both motions get the same ordered bounds, whichever way the first pass runs.
    const auto [smaller, larger] = std::minmax(define.BeginRadius, define.EndRadius);
    _zoomInMontion = ObjectPool::Instance().Rent<ZoomInRingMontion>(*this, smaller, larger);
    _zoomOutMontion = ObjectPool::Instance().Rent<ZoomOutRingMontion>(*this, smaller, larger);

    // Each handler added here needs its counterpart in `DoDestroy`, or a reused ring would be
    // called for its former owner.
    actor.OnDied += Bind<&Ring::ActorDied>(this);
    actor.OnWalk += Bind<&Ring::ActorWalk>(this);
    actor.OnDamagedBy += Bind<&Ring::ActorDamagedBy>(this);
    LogicFrameManager::Instance().OnUpdate.Add(Bind<&Ring::LogicFrameUpdate>(this));
    ShowEffect();
}

void Ring::DoDestroy() {
    if (const auto effect = std::exchange(_effect, nullptr)) {
        SceneObjectPool::Free(effect);
    }
    LogicFrameManager::Instance().OnUpdate.Remove(Bind<&Ring::LogicFrameUpdate>(this));
    ClearTargets();

    // Fetched while `_actor` is still set, because `GetActor` throws once it is null.
    Actor& actor = GetActor();
    actor.OnDied -= Bind<&Ring::ActorDied>(this);
    actor.OnWalk -= Bind<&Ring::ActorWalk>(this);
    actor.OnDamagedBy -= Bind<&Ring::ActorDamagedBy>(this);
    std::exchange(_zoomInMontion, nullptr)->Destroy();
    std::exchange(_zoomOutMontion, nullptr)->Destroy();
    actor.RemoveRing(*this);
    _actor = nullptr;
    _skill = nullptr;
    GameEntity::DoDestroy();
}

void Ring::ShowEffect() {
    const std::string& resName = GetDefine().ZoomInEffectRes;
    if (resName.empty() || FightCoreHelper::Instance().IsSimulator) {
        return;
    }
    _effect = SceneObjectPool::AllocateAsync(resName, GetActor().GetTransform(), true);
    if (_effect) {
        _effect->GetTransform().SetPosition(GetActor().GetNode().GetPosition());
        _effect->GetTransform().SetRotation(Quaternion::Identity);
    }
}

void Ring::SetState(RingState state) {
    // The new state is stored before the event, so handlers read it from `GetState`; setting the
    // same state again raises nothing.
    if (std::exchange(_state, state) != state) {
        OnStateChanged(*this);
    }
}

void Ring::SetRadius(float radius) {
    const float old = std::exchange(_radius, radius);
    if (old != radius) {
        OnRadiusChanged(*this, old, radius);
    }
}

void Ring::LogicFrameUpdate(LogicFrameManager& /*frames*/) {
    // The motions are null after `DoDestroy`, so no pass may run on a destroyed ring.
    if (IsDestroyed()) {
        return;
    }
    switch (_state) {
        case RingState::ZoomIn:
            RunPass(*_zoomInMontion, RingState::ZoomOut);
            break;
        case RingState::ZoomOut:
            RunPass(*_zoomOutMontion, RingState::ZoomIn);
            break;
        case RingState::Finish:
            // The last pass only sets `Finish`, so the ring lasts until the next update.
            Destroy();
            break;
    }
}

void Ring::RunPass(RingMontion& motion, RingState nextState) {
    // The radius moves first, so the search uses this frame's size, and the final frame of a pass
    // still hits.
    const bool isOver = motion.DoUpdate();
    CheckHit();
    // A hit can destroy the ring, for example by killing its owner, and then its state must stay
    // untouched.
    if (isOver && !IsDestroyed()) {
        // Emptying the set lets the next pass hit the same targets again.
        ClearTargets();
        SetState(NextTimes() ? nextState : RingState::Finish);
    }
}

/// Counts a pass, and tells whether another follows.
bool Ring::NextTimes() {
    const int maxTimes = GetDefine().MaxTimes;
    // With `MaxTimes` 3, the passes count 1, 2 and 3, and the third returns false. Zero or less
    // repeats without end and leaves `_times` alone.
    return maxTimes <= 0 || _times >= maxTimes || ++_times < maxTimes;
}

void Ring::CheckHit() {
    if (!_skill) {
        return;
    }
    const SkillDefine& skill = _skill->GetDefine();
    // A kill or a knock-back changes the quadtree, so the hits wait until its walk is over.
    _candidates.clear();
    GetFightController().LookFor(GetActor(), _centerPos, _radius, skill.UnionType, skill.TargetType,
                                 [this](Actor& target, float /*distance*/) {
                                     if (!_targets.Contains(&target)) {
                                         _candidates.push_back(&target);
                                     }
                                     return true;
                                 });
    for (Actor* target : _candidates) {
        // The ring's own end drops the skill too.
        if (!_skill) {
            return;
        }
        if (IsStillInReach(*target)) {
            Hit(*target);
        }
    }
}

/// Repeats those tests of the search that an earlier hit can have changed. `CheckTarget` would not
/// do: it reads the `Self` flag more narrowly than the search does.
bool Ring::IsStillInReach(const Actor& target) const {
    if (target.IsDestructionAnnounced() || !target.IsValidState()) {
        return false;
    }
    float distance = 0.0f;
    // For `Self` the distance is not tested, so being moved out of the disc does not spare the
    // target.
    return _skill->GetDefine().UnionType == UnionType::Self ||
           target.InRange(_centerPos, _radius, distance);
}

void Ring::Hit(Actor& target) {
    // Recorded before the event and the attack, so a nested call for the same target stops here.
    if (!_targets.Add(&target)) {
        return;
    }
    // Keeps a target destroyed in mid-pass from staying in the set as a stale pointer.
    target.OnDestroy += Bind<&Ring::ForgetTarget>(this);
    OnHit(*this, target);
    // Read afresh, since an `OnHit` handler may have ended the skill.
    if (Skill* skill = GetSkill()) {
        DamageSource source{.Ring = this};
        skill->Attack(target, source);
    }
}

void Ring::ForgetTarget(Actor& target) {
    if (_targets.Remove(&target)) {
        target.OnDestroy -= Bind<&Ring::ForgetTarget>(this);
    }
}

void Ring::ClearTargets() {
    // Takes the first entry anew each time, because `ForgetTarget` changes the set and would upset
    // an iteration over it.
    while (Actor* target = _targets.FirstOrDefault()) {
        ForgetTarget(*target);
    }
}

void Ring::ActorDied(Actor& actor, Actor& /*attacker*/) {
    if (&actor == _actor) {
        Destroy();
    }
}

void Ring::ActorWalk(Actor& actor) {
    if (&actor == _actor && GetDefine().RemoveOnMove) {
        Destroy();
    }
}

void Ring::ActorDamagedBy(Actor& actor, Actor& /*attacker*/, const DamageResult& /*result*/) {
    if (&actor == _actor && GetDefine().RemoveOnDamage) {
        Destroy();
    }
}

} // namespace Wallkeep::AppCore
