/*
 * Starts and ends an actor's walks, and the displacements that interrupt them. `WalkTo` sets the
 * walk target and sends the walker there; the walker's events then switch the actor to `Walk` or
 * back through `Stand`. `Jackup`, `Fallback` and `Pull` stand the actor before they start their
 * controller, and while one runs `CanMove` refuses new walks. `CreateWalker` has to come before
 * the first walk.
 */
#include <utility>

#include "fight_core/actors/actor.h"
#include "fight_core/actors/simple_navigation_controllers.h"
#include "fight_core/buffs/marker_buffs.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/grids/rect_extensions.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {

void Actor::CreateWalker() {
    if (GetDefine().Type == ActorType::Tower) {
        _life.Walker = PlotSimpleNavigationController::Create();
    } else {
        _life.Walker = StandardSimpleNavigationController::Create(*this);
    }
    _life.Walker->OnStartNavigation += Bind<&Actor::StartNavigation>(this);
    _life.Walker->OnStopNavigation += Bind<&Actor::StopNavigation>(this);
}

// The events are unhooked and the member is cleared before the walker is destroyed, so its end
// cannot call back into the actor's state. `Stand` tests the member for this null.
void Actor::DestroyWalker() {
    _life.Walker->OnStartNavigation -= Bind<&Actor::StartNavigation>(this);
    _life.Walker->OnStopNavigation -= Bind<&Actor::StopNavigation>(this);
    std::exchange(_life.Walker, nullptr)->Destroy();
}

void Actor::StartNavigation(ISimpleNavigationController&) {
    SetState(ActorState::Walk);
}

void Actor::StopNavigation(ISimpleNavigationController&) {
    Stand();
}

bool Actor::CanMove() const {
    const bool isDisplaced = IsJackupStarted() || IsFallbackStarted() || IsPullStarted();
    return !_life.HasEnded && IsValidState() && !HasAttachedDart() && !IsSkillFronting() &&
           !isDisplaced && GetCharacters().GetWalkRate() > 0.0f && !ExistsBuffType<StopWalkBuff>();
}

bool Actor::WalkTo(Vector3 destination) {
    if (!CanMove()) {
        return false;
    }
    // Clears the actor of an earlier walk, so that the fixed position is what counts.
    _parts.WalkTarget->SetTarget(nullptr);
    _parts.WalkTarget->SetPosition(destination);
    WalkToTarget();
    return true;
}

bool Actor::WalkTo(Actor& target) {
    if (!CanMove()) {
        return false;
    }
    _parts.WalkTarget->SetTarget(&target);
    WalkToTarget();
    return true;
}

void Actor::WalkToTarget() {
    _life.Walker->Renavigate(_parts.WalkTarget->GetPosition());
    // Keeps the actor from turning easy in the middle of a walk; `Stand` restarts the timer.
    if (_easyTimer) {
        _easyTimer->Stop();
    }
    OnWalk(*this);
}

void Actor::Stand(bool disableFollowPlot) {
    if ((_life.State != ActorState::Walk && _life.State != ActorState::Easy) || IsDestroyed()) {
        return;
    }
    // The state changes before the walker stops. Should the stop raise `OnStopNavigation`, the
    // nested `Stand` finds the new state and returns at once, so `OnStand` is not raised twice.
    SetState(ActorState::Stand);
    if (disableFollowPlot) {
        _life.IsFollowPlot = false;
    }
    if (_life.Walker) {
        _life.Walker->Stop();
    }
    if (_easyTimer) {
        _easyTimer->Restart();
    }
    OnStand(*this);
}

void Actor::Transfer(Vector3 destination) {
    Stand();
    // Asked after `Stand`, whose `OnStand` listeners may have destroyed the actor.
    if (!IsDestroyed()) {
        _node.SetPosition(
            RectExtensions::ClampPoint(GetFightController().HitBorder, destination, _life.Radius));
    }
}

void Actor::LookAt(Vector3 focus) {
    if (!IsDestroyed()) {
        // The focus is taken at the actor's own height, so it turns without tilting up or down.
        _node.LookAt({focus.X, _node.GetPosition().Y, focus.Z}, GetDefine().LookAtRate);
    }
}

void Actor::SetDirection(Vector3 direction) {
    if (!IsDestroyed()) {
        _node.SetDirection(direction, GetDefine().LookAtRate);
    }
}

void Actor::MoveToGround() {
    const Vector3 position = _node.GetPosition();
    _node.SetPosition({position.X, 0.0f, position.Z});
}

// An amount of 0 or less is refused here, before the caller interrupts a walk or a skill for
// nothing.
bool Actor::CanBeDisplaced(float amount) const {
    return !_life.HasEnded && amount > 0.0f && !HasAttachedDart();
}

void Actor::DisplacementChanged() {
    _life.IsDisplaced = IsJackupStarted() || IsFallbackStarted() || IsPullStarted();
}

// Leaves a running fallback or pull alone, whereas those two end each other, so an actor can be
// lifted while it is pushed.
void Actor::Jackup(float height, float time) {
    if (!CanBeDisplaced(height)) {
        return;
    }
    if (_parts.NormalSkill) {
        _parts.NormalSkill->Cancel();
    }
    Stand();
    _jackupController.Height = height;
    _jackupController.Time = time;
    _jackupController.Restart();
}

// The newest push wins: it ends a pull and restarts a fallback that is already running.
void Actor::Fallback(float distance, Vector3 direction, float time) {
    if (!CanBeDisplaced(distance)) {
        return;
    }
    Stand();
    _pullController.Stop();
    _fallbackController.Distance = distance;
    _fallbackController.Direction = direction;
    _fallbackController.Time = time;
    _fallbackController.Restart();
}

void Actor::Pull(float distance, Vector3 direction, float time) {
    // A running pull is not replaced: a second one is refused until the first has ended or a
    // fallback has stopped it.
    if (!CanBeDisplaced(distance) || IsPullStarted()) {
        return;
    }
    Stand();
    _fallbackController.Stop();
    _pullController.Distance = distance;
    _pullController.Direction = direction;
    _pullController.Time = time;
    _pullController.Start();
}

} // namespace Wallkeep::AppCore
