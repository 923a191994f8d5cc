/*
 * Turns an actor's view after the facing of its node. The controller hears each change of
 * direction and notes the speed, axis and angle of the turn, which `Actor3DLookAt` works off frame
 * by frame. A new facing in mid-turn starts over from where the view points by then.
 */
#include "fight_core/actors/actor_look_at.h"

#include "fight_core/actors/actor.h"
#include "platform/engine/frame_loop.h"

namespace Wallkeep::AppCore {

namespace {

// Without Y both facings lie in the ground plane, so the turn is about the vertical and never
// tilts the view.
Vector3 Flatten(Vector3 direction) {
    return {direction.X, 0.0f, direction.Z};
}

} // namespace

void ActorLookAtController::Init(Actor& entity, IActorLookAt& actorLookAt) {
    _actorLookAt = &actorLookAt;
    _turns = entity.GetNode().OnDirectionChanged.Subscribe(
        Bind<&ActorLookAtController::DirectionChanged>(this));
}

void ActorLookAtController::DirectionChanged(Node&, Vector3, Vector3 newDirection, float speed) {
    if (speed <= 0.0f) {
        _actorLookAt->StopRotate();
        _actorLookAt->SetActorForward(newDirection);
        return;
    }
    _actorLookAt->StartRotate();
    const Vector3 from = Flatten(_actorLookAt->GetActorForward());
    const Vector3 to = Flatten(newDirection);
    const Vector3 normal = Vector3::Cross(from, to);
    Speed = speed;
    Angle = Vector3::Angle(from, to);
    // Parallel facings have no normal: from (0,0,1) to (0,0,-1) the cross product is zero though
    // the angle is 180, so the turn needs a given axis.
    Axis = normal == Vector3::Zero ? Vector3::Up : normal;
    _actorLookAt->SetRotatedAngle(0.0f);
}

void ActorLookAtComponent::Init(Actor& actor) {
    EntityComponent::Init(actor);
    StopRotate();
    _actorLookAt.Init(actor, *this);
}

void ActorLookAtComponent::Destroy() {
    StopRotate();
    _actorLookAt.Destroy();
    EntityComponent::Destroy();
}

Vector3 ActorLookAtComponent::GetActorForward() const {
    return GetTransform().GetForward();
}

void ActorLookAtComponent::SetActorForward(Vector3 direction) {
    GetTransform().SetForward(direction);
}

void Actor3DLookAt::DoUpdate() {
    if (!_started) {
        return;
    }
    const ActorLookAtController& turn = GetTurn();
    float step = turn.Speed * Engine::GetDeltaTime();
    // The last step is cut to what is left: with an angle of 90, 88 done and a step of 5, it turns
    // by 2.
    if (turn.Angle < step + _rotatedAngle) {
        _started = false;
        step = turn.Angle - _rotatedAngle;
    } else {
        _rotatedAngle += step;
    }
    GetTransform().Rotate(turn.Axis, step);
}

} // namespace Wallkeep::AppCore
