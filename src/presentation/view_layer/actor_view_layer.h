#pragma once

#include "base/subscription.h"
#include "presentation/fwd.h"

namespace Wallkeep::Presentation {

/// Puts the view components on each actor that joins a fight. They follow the actor by its events,
/// and never write to the simulation or draw from its generator.
class ActorViewLayer {
public:
    /// Actors that were added before get nothing.
    void Init(ISingleFightController& fightController);
    /// The components that are attached go on until their actors end.
    void Clear();

private:
    Subscription _onActorAdded;
    Subscription _onActorRemoved;
};

} // namespace Wallkeep::Presentation
