/*
 * Moves an object as a member of a crowd. Update first puts the object's node where the solver has
 * left the agent, then sets the agent's preferred velocity for the solver's next step, so
 * RVONavigation::Update has to run between two calls for any progress. Moves of the node from
 * elsewhere go the other way, through MoveAgent. The state of one rental sits in _life, which
 * DoInit and DoDestroy reset as a whole.
 */
#include "fight_core/rvo/rvo_navigation_controller.h"

#include <cmath>
#include <utility>

#include "base/finally.h"
#include "common/pools/object_pool.h"
#include "common/timers/logic_time.h"
#include "fight_core/entities/node.h"

namespace Wallkeep::AppCore {

RVONavigationController* RVONavigationController::Create(RVONavigation& navigation,
                                                         IMovableObject& movableObject,
                                                         std::string_view simulatorName,
                                                         bool needLerp) {
    return ObjectPool::Instance().Rent<RVONavigationController>(navigation, movableObject,
                                                                simulatorName, needLerp);
}

void RVONavigationController::Destroy() {
    ObjectPool::Instance().Return(this);
}

void RVONavigationController::DoInit(RVONavigation& navigation, IMovableObject& movableObject,
                                     std::string_view simulatorName, bool needLerp) {
    OnStartNavigation.Clear();
    OnStopNavigation.Clear();
    _life = {};
    _life.MovableObject = &movableObject;
    _life.NeedLerp = needLerp;
    _life.Simulator = navigation.GetSimulatorByName(simulatorName);
    _life.Agent = _life.Simulator->addAgent();

    Node& node = movableObject.GetNode();
    if (_life.Agent) {
        _life.Agent->GetPosition() = node.GetPosition().XZ();
    }
    _life.Moves = node.OnPositionChanged.Subscribe(Bind<&RVONavigationController::MoveAgent>(this));
}

void RVONavigationController::DoDestroy() {
    // Stop needs the agent and its handlers get the controller, so it precedes the removal.
    Stop();
    if (_life.Agent) {
        _life.Simulator->delAgent(*_life.Agent);
    }
    // FollowAgent recognises a destroyed controller by the agent that this clears.
    _life = {};
}

void RVONavigationController::SetRadius(float radius) {
    // While disabled, the value is only stored; SetEnabled hands it to the agent later.
    if (std::exchange(_life.Radius, radius) != radius && _life.Enabled) {
        GetAgent().SetRadius(radius);
    }
}

void RVONavigationController::SetSpeed(float speed) {
    if (std::exchange(_life.Speed, speed) != speed && _life.Enabled) {
        GetAgent().SetMaxSpeed(speed);
    }
}

void RVONavigationController::SetPriority(int priority) {
    // Passed on even while disabled, because SetEnabled does not restore the priority.
    if (std::exchange(_life.Priority, priority) != priority) {
        GetAgent().SetPriority(priority);
    }
}

void RVONavigationController::SetEnabled(bool enabled) {
    if (std::exchange(_life.Enabled, enabled) != enabled) {
        GetAgent().SetRadius(enabled ? _life.Radius : 0.0f);
        GetAgent().SetMaxSpeed(enabled ? _life.Speed : 0.0f);
    }
}

void RVONavigationController::Renavigate(Vector3 destination) {
    _life.Destination = destination.XZ();
    // When already under way, only the destination changes and no second start is announced.
    if (!std::exchange(_life.Started, true)) {
        _life.IsFirstUpdate = true;
        OnStartNavigation(*this);
    }
}

void RVONavigationController::Stop() {
    if (std::exchange(_life.Started, false)) {
        GetAgent().GetPrefVelocity() = Vector2::Zero;
        OnStopNavigation(*this);
    }
}

void RVONavigationController::Update(Vector3 destination) {
    _life.Destination = destination.XZ();
    Update();
}

void RVONavigationController::Update() {
    // Keeps MoveAgent from writing FollowAgent's own move back to the agent.
    _life.IsUpdating = true;
    const ScopeExit done([this] { _life.IsUpdating = false; });
    if (_life.Enabled) {
        FollowAgent();
    }
    // If the move destroyed the controller, the reset _life has Started false, and steering is
    // skipped.
    if (_life.Started) {
        SteerAgent();
    }
}

void RVONavigationController::MoveAgent(Node&, Vector3, Vector3 newPosition, float) {
    if (!_life.IsUpdating) {
        GetAgent().GetPosition() = newPosition.XZ();
    }
}

void RVONavigationController::FollowAgent() {
    const Vector2 solved = GetAgent().GetPosition();
    const Vector3 position(solved.X, 0.0f, solved.Y);
    Node& node = _life.MovableObject->GetNode();
    const float distance = Vector3::Distance(node.GetPosition(), position);
    // The speed covers the distance in one logic interval: 0.5 units in 0.05 seconds would give
    // 10.
    node.SetPosition(position, _life.NeedLerp ? distance / LogicTime::IntervalSeconds : JumpSpeed);
    // The move may have destroyed the controller.
    if (!_life.Agent) {
        return;
    }

    const Vector2 preferred = _life.Agent->GetPrefVelocity();
    const Vector3 heading(preferred.X, 0.0f, preferred.Y);
    // The object faces where it wants to go, not where the solver pushed it.
    node.SetDirection(heading.SqrMagnitude() > 1.0f ? heading.Normalized() : heading);
}

void RVONavigationController::SteerAgent() {
    IAgent& agent = GetAgent();
    // Within one unit of the goal, the offset itself slows the agent down.
    const Vector2 offset = _life.Destination - agent.GetPosition();
    // At speed 5 an offset of (6, 8) becomes (3, 4), while (0.3, 0.4) is used as it is.
    agent.GetPrefVelocity() =
        offset.SqrMagnitude() > 1.0f ? offset.Normalized() * _life.Speed : offset;

    const Vector2 velocity = agent.GetVelocity();
    const bool isAtRest =
        std::abs(velocity.X) < VectorEpsilon && std::abs(velocity.Y) < VectorEpsilon;
    // The exchange comes first so that the flag is cleared even when the agent moves. Right after
    // a start, the solver has not yet answered the new preferred velocity.
    if (!std::exchange(_life.IsFirstUpdate, false) && isAtRest) {
        Stop();
    }
}

} // namespace Wallkeep::AppCore
