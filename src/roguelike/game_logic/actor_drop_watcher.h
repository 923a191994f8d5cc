#pragma once

#include "base/subscription.h"
#include "roguelike/actor_drop/actor_drop_manager.h"
#include "roguelike/fwd.h"

namespace Wallkeep::AppCore {
struct DamageSource;
}

namespace Wallkeep::DuruderuzOdov {

/// Pays out what the killed actors of a run carry: the drop actors of their spawner, and then their
/// own drop. An actor without a `DiedTime` is gone before its kill is announced, and pays nothing.
class ActorDropWatcher {
public:
    explicit ActorDropWatcher(ISinglePlayerGameLogic& gameLogic) : _gameLogic(gameLogic) {}

    void Init();
    /// The actors that are alive keep their handlers.
    void UnInit();

private:
    void Watch(ISingleFightController& controller, Actor& actor);
    void Forget(Actor& actor);
    void PayOut(Actor& actor, Actor& attacker, const AppCore::DamageSource& source);

    ISinglePlayerGameLogic& _gameLogic;
    ActorDropManager _actorDropManager;
    Subscription _addedActors;
};

} // namespace Wallkeep::DuruderuzOdov
