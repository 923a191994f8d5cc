/*
 * Keeps a point in step with an actor for as long as the actor lives. A request for the position
 * reads the actor into `_position`; the actor's `OnDestroy` brings one last read and the release,
 * after which the stored point answers. `SetTarget` alone subscribes and unsubscribes, so a
 * non-null `_target` goes with one subscription.
 */
#include "common/pools/object_pool.h"
#include "fight_core/actors/actor.h"
#include "fight_core/entities/target_tracker.h"

namespace Wallkeep::AppCore {

MovableTargetTracker* MovableTargetTracker::Create(Actor* target,
                                                   TargetTrackerPositionMode positionMode) {
    return ObjectPool::Instance().Rent<MovableTargetTracker>(target, positionMode);
}

void MovableTargetTracker::DoInit(Actor* target, TargetTrackerPositionMode positionMode) {
    _position = Vector3::Zero;
    _positionMode = positionMode;
    // Comes last, since it reads the point according to `_positionMode` and overwrites the origin.
    SetTarget(target);
}

MovableTargetTracker* MovableTargetTracker::Clone() const {
    MovableTargetTracker* clone = Create(_target, _positionMode);
    // Without a target `DoInit` leaves the clone at the origin, so the last point is copied over.
    if (!clone->_target) {
        clone->_position = _position;
    }
    return clone;
}

void MovableTargetTracker::SetTarget(Actor* target) {
    if (target == _target) {
        return;
    }
    const auto watch = Bind<&MovableTargetTracker::TargetDestroy>(this);
    if (Actor* old = std::exchange(_target, nullptr)) {
        old->OnDestroy -= watch;
    }
    if (!target) {
        return;
    }
    ReadPoint(*target);
    // An announced actor has already raised `OnDestroy`, so a subscription would never tell the
    // tracker to let go.
    if (!target->IsDestructionAnnounced()) {
        _target = target;
        target->OnDestroy += watch;
    }
}

Vector3 MovableTargetTracker::GetPosition() {
    if (_target) {
        ReadPoint(*_target);
    }
    return _position;
}

void MovableTargetTracker::ReadPoint(const Actor& actor) {
    if (_positionMode == TargetTrackerPositionMode::Node) {
        _position = actor.GetNode().GetPosition();
    } else if (_positionMode == TargetTrackerPositionMode::HitPoint) {
        _position = actor.GetHitPoint();
    }
}

void MovableTargetTracker::TargetDestroy(Actor& actor) {
    // An earlier handler may have retargeted or destroyed the tracker.
    if (&actor == _target) {
        ReadPoint(actor);
        SetTarget(nullptr);
    }
}

} // namespace Wallkeep::AppCore
