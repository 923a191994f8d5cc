/*
 * Two pooled walkers that announce the start and the stop of a walk. The standard one leaves the
 * movement to an `ActorMotion` and keeps the walking state in its `Started`, while the plot one
 * moves nothing and flips a flag of its own. A start or a stop by request is announced when it
 * changes that state, so repeated calls stay silent.
 */
#include "fight_core/actors/simple_navigation_controllers.h"

#include <utility>

#include "common/pools/object_pool.h"
#include "fight_core/actors/actor_motions.h"

namespace Wallkeep::AppCore {

StandardSimpleNavigationController* StandardSimpleNavigationController::Create(Actor& actor) {
    return ObjectPool::Instance().Rent<StandardSimpleNavigationController>(actor);
}

void StandardSimpleNavigationController::DoInit(Actor& actor) {
    _actorMotion = ActorMotionFactory::Create(actor);
}

void StandardSimpleNavigationController::Renavigate(Vector3 destination) {
    if (_actorMotion) {
        _actorMotion->Renavigate(destination);
    }
    // Asked again, here and in `Update`, because a listener of the node may destroy the actor.
    if (_actorMotion && !std::exchange(_actorMotion->Started, true)) {
        OnStartNavigation(*this);
    }
}

void StandardSimpleNavigationController::Stop() {
    // The flag falls before the event is raised, so a listener that calls `Stop` again finds
    // nothing to stop.
    if (_actorMotion && std::exchange(_actorMotion->Started, false)) {
        OnStopNavigation(*this);
    }
}

void StandardSimpleNavigationController::Update() {
    if (_actorMotion) {
        _actorMotion->Update();
    }
    if (_actorMotion && !_actorMotion->Started) {
        OnStopNavigation(*this);
    }
}

void StandardSimpleNavigationController::Destroy() {
    ObjectPool::Instance().Return(this);
}

void StandardSimpleNavigationController::DoDestroy() {
    // `Stop` needs the motion to announce the end of a walk, so it comes before the motion is
    // given up.
    Stop();
    if (_actorMotion) {
        std::exchange(_actorMotion, nullptr)->Destroy();
    }
}

PlotSimpleNavigationController* PlotSimpleNavigationController::Create() {
    return ObjectPool::Instance().Rent<PlotSimpleNavigationController>();
}

void PlotSimpleNavigationController::Renavigate(Vector3) {
    if (!std::exchange(_started, true)) {
        OnStartNavigation(*this);
    }
}

void PlotSimpleNavigationController::Stop() {
    if (std::exchange(_started, false)) {
        OnStopNavigation(*this);
    }
}

void PlotSimpleNavigationController::Destroy() {
    ObjectPool::Instance().Return(this);
}

} // namespace Wallkeep::AppCore
