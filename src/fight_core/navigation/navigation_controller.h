#pragma once

#include <array>

#include "fight_core/navigation/navigation_states.h"

namespace Wallkeep::AppCore {

/// Takes an object to a destination: plans the route, lets a `MovableController` walk it, and stops
/// on arrival or at the first block.
class NavigationController {
public:
    NavigationController(INavigation& navigation, IMovableObject& movableObject,
                         MovableController& movableController);

    Event<NavigationController&> OnStartNavigation;
    Event<NavigationController&> OnStopNavigation;
    Event<NavigationController&> OnRenavigation;
    /// Comes before the stop that a block causes.
    Event<NavigationController&> OnBlockNavigation;

    /// For the owner; the controller does not use it.
    float StopDistance = 4.0f;
    int AStarValidCellCount = 5;

    INavigation& GetNavigation() const { return _navigation; }
    MovableController& GetMovableController() const { return _movableController; }
    StateMachine& GetStateMachine() { return _stateMachine; }
    Vector3 GetPosition() const;
    Vector3 GetDestination() const { return _destination; }

    bool IsStarted() const { return _started; }
    /// Whether the last navigation ended on a block.
    bool IsBlock() const { return _isBlock; }
    bool IsArrive() const { return _movableController.IsArrive(_destination); }
    /// The state that holds the route being followed, or null.
    const NavigationState* GetPath() const;

    /// Heads for the destination, clamped into the map. Returns whether it is started afterwards.
    bool Renavigate(Vector3 destination);
    /// Plans and sets off, without counting as started. False without a route, or when boxed in.
    bool Navigate(Vector3 destination);
    /// Starting does nothing at the destination, or without a route to it.
    void SetStarted(bool started);
    void Stop() { SetStarted(false); }

    Vector3 DetectDestination(Vector3 destination) const;
    /// There is no fall-back to the cell search.
    bool MoveWithAStar(Vector3 /*destination*/) const { return false; }

    /// Stops, and lets go of the movable controller and the states.
    void Dispose();

private:
    bool IsBoxedIn() const;
    void ClearPaths();
    bool ContinueAStarRoute();

    void Arrived(MovableController& mover);
    void Blocked(MovableController& mover);
    void Stepped(MovableController& mover, Vector3 position);

    INavigation& _navigation;
    IMovableObject& _movableObject;
    MovableController& _movableController;
    NullNavigationState _nullState{*this};
    WayPointNavigationState _wayPointState{*this};
    AStarNavigationState _aStarState{*this};
    StateMachine _stateMachine;
    Vector3 _destination;
    bool _started = false;
    bool _isBlock = false;
    std::array<Subscription, 3> _subscriptions;
};

} // namespace Wallkeep::AppCore
