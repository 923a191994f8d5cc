#pragma once

#include <memory>
#include <string_view>

#include "base/checks.h"
#include "base/event.h"
#include "common/pools/poolable_object.h"
#include "fight_core/navigation/movable_object.h"
#include "fight_core/rvo/rvo_navigation.h"

namespace Wallkeep::AppCore {

/// Binds an object to an agent of a crowd: tells the agent where it would like to go, and puts the
/// object where the solver has moved the agent. The object must outlive the binding.
class RVONavigationController final : public IPoolableObject {
public:
    Event<RVONavigationController&> OnStartNavigation;
    Event<RVONavigationController&> OnStopNavigation;

    /// With `needLerp` the object's moves carry a speed; without, they are jumps.
    static RVONavigationController* Create(RVONavigation& navigation, IMovableObject& movableObject,
                                           std::string_view simulatorName, bool needLerp);
    void Destroy();

    void DoInit(RVONavigation& navigation, IMovableObject& movableObject,
                std::string_view simulatorName, bool needLerp);

    // The agent keeps its crowd's defaults until one of these changes.
    float GetRadius() const { return _life.Radius; }
    void SetRadius(float radius);
    float GetSpeed() const { return _life.Speed; }
    void SetSpeed(float speed);
    int GetPriority() const { return _life.Priority; }
    void SetPriority(int priority);

    bool IsEnabled() const { return _life.Enabled; }
    /// A disabled agent is a point that stays put, and the object does not follow it.
    void SetEnabled(bool enabled);

    bool IsStarted() const { return _life.Started; }
    void Renavigate(Vector3 destination);
    void Stop();

    /// Stops when the solver has left the agent at rest, except right after a start.
    void Update();
    void Update(Vector3 destination);

private:
    struct Life {
        IMovableObject* MovableObject = nullptr;
        std::shared_ptr<ISimulator> Simulator;
        std::shared_ptr<IAgent> Agent;
        Subscription Moves;
        Vector2 Destination;
        float Radius = 0.0f;
        float Speed = 0.0f;
        int Priority = 0;
        bool NeedLerp = false;
        bool Enabled = true;
        bool Started = false;
        bool IsUpdating = false;
        bool IsFirstUpdate = false;
    };

    void DoDestroy() override;
    IAgent& GetAgent() const { return Require(_life.Agent, "The crowd agent"); }

    void MoveAgent(Node& node, Vector3 oldPosition, Vector3 newPosition, float speed);
    void FollowAgent();
    void SteerAgent();

    Life _life;
};

} // namespace Wallkeep::AppCore
