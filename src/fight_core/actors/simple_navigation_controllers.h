#pragma once

#include "base/event.h"
#include "common/pools/poolable_object.h"
#include "fight_core/fwd.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

class ActorMotion;

/// An actor's walker: it goes straight for a destination, without a path search.
class ISimpleNavigationController {
public:
    Event<ISimpleNavigationController&> OnStartNavigation;
    Event<ISimpleNavigationController&> OnStopNavigation;

    virtual ~ISimpleNavigationController() = default;

    /// Starts the walk, or gives it a new destination.
    virtual void Renavigate(Vector3 destination) = 0;
    virtual void Stop() = 0;
    /// One logic frame.
    virtual void Update() = 0;
    /// Stops, and returns the walker to the pool.
    virtual void Destroy() = 0;
};

/// Drives the actor's `ActorMotion`; with an unknown `MotionMode` it does nothing. It announces a
/// stop in every frame in which it does not walk, so its actor never stays `Easy`. It fills one
/// cache line.
class alignas(CacheLineSize) StandardSimpleNavigationController final
    : public IPoolableObject,
      public ISimpleNavigationController {
public:
    static StandardSimpleNavigationController* Create(Actor& actor);
    void DoInit(Actor& actor);

    void Renavigate(Vector3 destination) override;
    void Stop() override;
    void Update() override;
    void Destroy() override;

private:
    void DoDestroy() override;

    ActorMotion* _actorMotion = nullptr;
};

/// For towers, which walk on the spot while the ground scrolls: it never moves the actor.
class PlotSimpleNavigationController final : public IPoolableObject,
                                             public ISimpleNavigationController {
public:
    static PlotSimpleNavigationController* Create();
    void DoInit() { _started = false; }

    void Renavigate(Vector3 destination) override;
    void Stop() override;
    void Update() override {}
    void Destroy() override;

private:
    void DoDestroy() override { Stop(); }

    bool _started = false;
};

} // namespace Wallkeep::AppCore
