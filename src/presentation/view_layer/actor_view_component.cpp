/*
 * Binds a component to one actor at a time and tells the derived class when that actor's view is
 * ready or leaving. A template swap runs LeaveView and then WatchView, while the binding itself
 * stays.
 */
#include "presentation/view_layer/actor_view_component.h"

#include "fight_core/actors/actor.h"

namespace Wallkeep::Presentation {

void ActorViewComponent::Init(Actor& actor) {
    Unbind();
    _actor = &actor;
    Listen(actor.OnBeforeTemplateChanged, [this](Actor&) { LeaveView(); });
    Listen(actor.OnAfterTemplateChanged, [this](Actor&) { WatchView(); });
    Listen(actor.OnDestroy, [this](Actor&) { Unbind(); });
    // Comes before the watch, so that DoBind has run before any DoViewReady.
    DoBind(actor);
    WatchView();
}

void ActorViewComponent::WatchView() {
    _viewWatch.Start(_actor->GetTemplate(), Bind<&ActorViewComponent::DoViewReady>(this));
}

void ActorViewComponent::LeaveView() {
    // Stopped first, so that a load still under way cannot report a view that has already left.
    _viewWatch.Stop();
    DoViewLeave();
}

void ActorViewComponent::Unbind() {
    if (!_actor) {
        return;
    }
    _subscriptions.clear();
    LeaveView();
    DoUnbind();
    // Cleared last, so that DoViewLeave and DoUnbind can still reach the actor.
    _actor = nullptr;
}

} // namespace Wallkeep::Presentation
