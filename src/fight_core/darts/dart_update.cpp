/*
 * Two components ease a scene object after a source of positions: both seed a lerp with the
 * current position, feed it the reported moves and read it back in their updates. One moves and
 * turns its object, the other only turns it. Destroy ends the subscription, whose callback
 * captures the component.
 */
#include "fight_core/darts/dart_update.h"

#include "fight_core/darts/dart.h"
#include "fight_core/entities/target_tracker.h"
#include "platform/engine/frame_loop.h"

namespace Wallkeep::AppCore {

void DartUpdate::Init(Dart& dart) {
    EntityComponent::Init(dart);
    _lerp->Init(dart.GetNode().GetPosition());
    _moves = dart.GetNode().OnPositionChanged.Subscribe(
        [this](Node&, Vector3 from, Vector3 to, float speed) { _lerp->Move(from, to, speed); });
}

void DartUpdate::Destroy() {
    _lerp->Uninit();
    _moves.Reset();
    EntityComponent::Destroy();
}

void DartUpdate::DoUpdate() {
    const Dart* dart = GetEntity();
    if (!dart) {
        return;
    }
    const Vector3 position = _lerp->Update(Engine::GetDeltaTime());
    // The turn comes before the move: seen from the old position, the new one gives the direction
    // of travel, and after the move the two would coincide.
    if (!dart->GetDefine().DisableLookAt) {
        GetTransform().LookAt(position);
    }
    GetTransform().SetPosition(position);
}

void DartRayEffectUpdate::Init(Dart& dart) {
    EntityComponent::Init(dart);
    _lerp->Init(dart.GetTracker().GetPosition());
    _moves = dart.GetTracker().OnPositionChanged.Subscribe(
        [this](TargetTracker&, Vector3 from, Vector3 to, float speed) {
            _lerp->Move(from, to, speed);
            // Without a positive speed the object turns at once, not at the next update.
            if (speed <= 0.0f) {
                GetTransform().LookAt(to);
            }
        });
}

void DartRayEffectUpdate::Destroy() {
    _lerp->Uninit();
    _moves.Reset();
    EntityComponent::Destroy();
}

void DartRayEffectUpdate::DoUpdate() {
    if (GetEntity()) {
        GetTransform().LookAt(_lerp->Update(Engine::GetDeltaTime()));
    }
}

} // namespace Wallkeep::AppCore
