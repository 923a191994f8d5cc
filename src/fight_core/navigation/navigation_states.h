#pragma once

#include <vector>

#include "common/messaging/state_machine.h"
#include "fight_core/navigation/movable_controller.h"

namespace Wallkeep::AppCore {

class NavigationController;

/// A state of a `NavigationController`, and the route that it follows.
class NavigationState : public State {
public:
    NavigationState(int id, NavigationController& controller)
        : State(id), _controller(controller) {}

    void Enter() override {}
    void Leave() override {}

    Vector3 StartPosition;
    std::vector<Vector3> Path;

protected:
    NavigationController& _controller;
};

class NullNavigationState final : public NavigationState {
public:
    static constexpr int Id = 0;

    explicit NullNavigationState(NavigationController& controller)
        : NavigationState(Id, controller) {}
};

/// Plans a route over the way points when it is entered, and sets the object off along all of it.
class WayPointNavigationState final : public NavigationState {
public:
    static constexpr int Id = 1;

    explicit WayPointNavigationState(NavigationController& controller)
        : NavigationState(Id, controller) {}

    void Enter() override;
};

/// Plans a route over cells when it is entered, and hands it out one point at a time. The
/// controller never enters it by itself.
class AStarNavigationState final : public NavigationState {
public:
    static constexpr int Id = 2;

    enum class MoveToResult { Ok, Block, Finish, NoWay };

    explicit AStarNavigationState(NavigationController& controller)
        : NavigationState(Id, controller) {}

    void Enter() override;
    void Leave() override { Path.clear(); }

    MoveToResult MoveToNext();

private:
    std::size_t _nextIndex = 0;
};

} // namespace Wallkeep::AppCore
