/*
 * Passes each position change of the actor's node to the interpolator and writes the interpolated
 * result to the root transform on every update. The node itself is only read here, so the logical
 * position never waits for the glide.
 */
#include "fight_core/actors/actor_moving.h"

#include "fight_core/actors/actor.h"
#include "platform/engine/frame_loop.h"

namespace Wallkeep::AppCore {

void ActorMoving::Init(Actor& actor) {
    EntityComponent::Init(actor);
    _movingLerp->Init(actor.GetNode().GetPosition());
    // Subscribed only after the interpolator has its start position, which the first change builds
    // on.
    _moves = actor.GetNode().OnPositionChanged.Subscribe(Bind<&ActorMoving::PositionChanged>(this));
}

void ActorMoving::Destroy() {
    _movingLerp->Uninit();
    _moves.Reset();
    EntityComponent::Destroy();
}

void ActorMoving::DoUpdate() {
    if (Transform* const root = GetEntity() ? GetEntity()->GetTransform() : nullptr) {
        root->SetPosition(_movingLerp->Update(Engine::GetDeltaTime()));
    }
}

void ActorMoving::PositionChanged(Node&, Vector3 oldPosition, Vector3 newPosition, float speed) {
    _movingLerp->Move(oldPosition, newPosition, speed);
}

} // namespace Wallkeep::AppCore
