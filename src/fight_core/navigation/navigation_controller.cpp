/*
 * Runs one object's journey as a state machine whose null state means that there is no route.
 * Navigate enters the way point state, which plans on entry and hands the route to the movable
 * controller. That controller's events come back through Arrived, Blocked and Stepped, which
 * continue the journey or end it through Stop. Whether a journey counts as started is kept apart
 * from the state, in _started.
 */
#include "fight_core/navigation/navigation_controller.h"

#include "fight_core/entities/node.h"
#include "fight_core/navigation/block_manager.h"
#include "fight_core/navigation/navigation.h"

namespace Wallkeep::AppCore {

NavigationController::NavigationController(INavigation& navigation, IMovableObject& movableObject,
                                           MovableController& movableController)
    : _navigation(navigation),
      _movableObject(movableObject),
      _movableController(movableController),
      _subscriptions{
          movableController.OnArrive.Subscribe(Bind<&NavigationController::Arrived>(this)),
          movableController.OnBlock.Subscribe(Bind<&NavigationController::Blocked>(this)),
          movableController.OnMoveStep.Subscribe(Bind<&NavigationController::Stepped>(this))} {
    movableController.DetectiveCount = 5.0f;
    // The machine gets the addresses of members, and each state refers back to this controller, so
    // the controller must stay where it was built.
    _stateMachine.RegisterState(&_nullState);
    _stateMachine.RegisterState(&_wayPointState);
    _stateMachine.RegisterState(&_aStarState);
}

Vector3 NavigationController::GetPosition() const {
    return _movableObject.GetNode().GetPosition();
}

const NavigationState* NavigationController::GetPath() const {
    const auto* state = static_cast<const NavigationState*>(_stateMachine.GetCurState());
    return state == &_nullState ? nullptr : state;
}

bool NavigationController::Renavigate(Vector3 destination) {
    const Vector3 dest = DetectDestination(destination);
    // Being there already changes nothing: a journey under way is neither stopped nor redirected.
    if (_movableController.IsArrive(dest)) {
        return _started;
    }
    if (!_started) {
        _destination = dest;
        SetStarted(true);
    } else if (dest != _destination) {
        // A change of destination under way raises OnRenavigation instead of a stop and a start.
        // If planning fails, Stop raises OnStopNavigation.
        if (Navigate(dest)) {
            OnRenavigation(*this);
        } else {
            Stop();
        }
    }
    return _started;
}

bool NavigationController::Navigate(Vector3 destination) {
    // Tested before anything is touched, so this failure keeps the old route and destination,
    // unlike the one below.
    if (!_movableController.IgnoreDyBlock && IsBoxedIn()) {
        return false;
    }
    ClearPaths();
    // Planning happens in the way point state's Enter, so that state is left first to be entered
    // anew. The destination must be set in between, because Enter reads it.
    _stateMachine.ChangeState(NullNavigationState::Id);
    _destination = destination;
    _stateMachine.ChangeState(WayPointNavigationState::Id);
    // Enter returns nothing; an empty path is its sign of failure, since a successful plan holds
    // at least the destination.
    if (_wayPointState.Path.empty()) {
        _movableController.Stop();
        _stateMachine.ChangeState(NullNavigationState::Id);
        return false;
    }
    return true;
}

void NavigationController::SetStarted(bool started) {
    if (started == _started) {
        return;
    }
    if (!started) {
        // Cleared first, so that a callback or listener that calls Stop again during the steps
        // below returns at once.
        _started = false;
        ClearPaths();
        _movableController.Stop();
        _stateMachine.ChangeState(NullNavigationState::Id);
        OnStopNavigation(*this);
    } else if (!IsArrive() && Navigate(_destination)) {
        _started = true;
        _isBlock = false;
        OnStartNavigation(*this);
    }
}

Vector3 NavigationController::DetectDestination(Vector3 destination) const {
    return _navigation.GetPlotInfoManager().ClampPosition(destination, true);
}

void NavigationController::Dispose() {
    // Must come first, as stopping still needs the registered null state.
    Stop();
    _subscriptions = {};
    _stateMachine.UnregisterAllStates();
    ClearPaths();
}

bool NavigationController::IsBoxedIn() const {
    return !_navigation.GetBlockManager().GetNearestPlotInfo(GetPosition(), false, 1);
}

void NavigationController::ClearPaths() {
    _wayPointState.Path.clear();
    _aStarState.Path.clear();
}

bool NavigationController::ContinueAStarRoute() {
    const AStarNavigationState::MoveToResult result = _aStarState.MoveToNext();
    if (result == AStarNavigationState::MoveToResult::Finish) {
        // The cell route ends at a cell centre, so the way point state plans the last leg from
        // there to the real destination.
        _stateMachine.ChangeState(WayPointNavigationState::Id);
        return !_wayPointState.Path.empty();
    }
    return result == AStarNavigationState::MoveToResult::Ok;
}

void NavigationController::Arrived(MovableController&) {
    if (!_started || !GetPath()) {
        return;
    }
    // The way point state gave the mover its whole route, so arrival ends the journey. The cell
    // state gives out one point at a time, so arrival only asks for the next.
    if (GetPath() == &_wayPointState || !ContinueAStarRoute()) {
        Stop();
    }
}

void NavigationController::Blocked(MovableController&) {
    if (!_started) {
        return;
    }
    // A block met at the destination counts as arrival, and neither sets _isBlock nor raises
    // OnBlockNavigation.
    if (IsArrive()) {
        Stop();
    } else if (GetPath()) {
        _isBlock = true;
        OnBlockNavigation(*this);
        Stop();
    }
}

void NavigationController::Stepped(MovableController&, Vector3) {
    // Can end the journey before the last point of the route is reached. No test of _started is
    // needed, since Stop does nothing when not started.
    if (IsArrive()) {
        Stop();
    }
}

} // namespace Wallkeep::AppCore
