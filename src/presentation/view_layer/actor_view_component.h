#pragma once

#include <vector>

#include "base/subscription.h"
#include "platform/engine/component.h"
#include "presentation/view_layer/load_watch.h"

namespace Wallkeep::Presentation {

/// A component on an actor's root object that works on the actor's view. It stays on the pooled
/// root and serves one actor after another, each from `Init` to the actor's `OnDestroy`.
class ActorViewComponent : public Engine::Component {
public:
    void Init(Actor& actor);

    /// Null between two actors.
    Actor* GetActor() const { return _actor; }

protected:
    /// Subscribes until the actor's end.
    template <class EventType, class Handler>
    void Listen(EventType& event, Handler handler) {
        _subscriptions.push_back(event.Subscribe(std::move(handler)));
    }

    virtual void DoBind(Actor& actor) = 0;
    /// The template has loaded, and `view` is its copy. Again after each swap.
    virtual void DoViewReady(SceneObject& view) = 0;
    /// The view, ready or not, is about to go back to the pool: for a swap, or at the actor's end.
    virtual void DoViewLeave() = 0;
    virtual void DoUnbind() {}

    void DoDestroy() final { Unbind(); }

private:
    void WatchView();
    void LeaveView();
    void Unbind();

    Actor* _actor = nullptr;
    std::vector<Subscription> _subscriptions;
    LoadWatch _viewWatch;
};

} // namespace Wallkeep::Presentation
