/*
 * Keeps hold of a skill's targets while their actors may vanish. A SkillTarget answers from its
 * live actor until that actor announces its destruction, and from the last known points
 * afterwards. ExcludedTargets simply drops such an actor. Both listen to OnDestroy, and each
 * subscription must be undone before the listener is reused or cleared.
 */
#include "fight_core/skills/skill_target.h"

#include "common/pools/object_pool.h"
#include "common/random/logic_unique_id.h"
#include "fight_core/actors/actor.h"

namespace Wallkeep::AppCore {

SkillTarget* SkillTarget::Create(Actor& actor) {
    return ObjectPool::Instance().Rent<SkillTarget>(actor);
}

void SkillTarget::DoInit(Actor& actor) {
    _id = LogicUniqueId::NewId();
    // An actor that is already going is never subscribed to, and only its points are kept.
    if (actor.IsDestructionAnnounced()) {
        KeepLastPoints(actor);
    } else {
        _actor = &actor;
        actor.OnDestroy += Bind<&SkillTarget::ActorDestroy>(this);
    }
}

void SkillTarget::Destroy() {
    ObjectPool::Instance().Return(this);
}

Vector3 SkillTarget::GetHitPoint() const {
    return _actor ? _actor->GetHitPoint() : _hitPoint;
}

Vector3 SkillTarget::GetPosition() const {
    return _actor ? _actor->GetNode().GetPosition() : _position;
}

TargetTracker* SkillTarget::CreateTracker(TargetTrackerPositionMode positionMode) const {
    if (_actor) {
        return MovableTargetTracker::Create(_actor, positionMode);
    }
    return FixedTargetTracker::Create(_hitPoint);
}

void SkillTarget::DoDestroy() {
    if (_actor) {
        // Reuses the handler to unsubscribe, so a pooled entry does not stay bound to its old
        // actor.
        ActorDestroy(*_actor);
    }
}

void SkillTarget::KeepLastPoints(const Actor& actor) {
    _hitPoint = actor.GetHitPoint();
    _position = actor.GetNode().GetPosition();
}

void SkillTarget::ActorDestroy(Actor& actor) {
    // A raise that has begun also reaches an entry that has since been lent for another actor.
    if (&actor == _actor) {
        // The points are saved before the pointer is cleared, since the getters switch to them
        // from then on.
        KeepLastPoints(actor);
        actor.OnDestroy -= Bind<&SkillTarget::ActorDestroy>(this);
        _actor = nullptr;
    }
}

void DestroyTargets(SkillTargetList& targets) {
    for (SkillTarget* target : targets) {
        target->Destroy();
    }
    targets.clear();
}

void ExcludedTargets::Add(Actor& actor) {
    // The set refuses a duplicate, so adding an actor twice still makes one subscription.
    if (!actor.IsDestructionAnnounced() && _actors.Add(&actor)) {
        actor.OnDestroy += Bind<&ExcludedTargets::Remove>(this);
    }
}

void ExcludedTargets::Clear() {
    // Each Remove takes out the actor just found and unsubscribes from it, so the loop ends with
    // an empty set.
    while (Actor* actor = _actors.FirstOrDefault()) {
        Remove(*actor);
    }
}

void ExcludedTargets::Remove(Actor& actor) {
    _actors.Remove(&actor);
    actor.OnDestroy -= Bind<&ExcludedTargets::Remove>(this);
}

} // namespace Wallkeep::AppCore
