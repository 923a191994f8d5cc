/*
 * Plans routes as the states are entered and leaves the result in Path, where an empty path means
 * failure. The way point state starts the mover itself with the whole route, while the cell state
 * only plans and waits for calls to MoveToNext.
 */
#include "fight_core/navigation/navigation_states.h"

#include <algorithm>

#include "fight_core/navigation/block_manager.h"
#include "fight_core/navigation/navigation.h"
#include "fight_core/navigation/navigation_controller.h"

namespace Wallkeep::AppCore {

void WayPointNavigationState::Enter() {
    // Cleared before any early return, so that an old route is never taken for a new one.
    Path.clear();
    INavigation& navigation = _controller.GetNavigation();
    if (!navigation.IsGenerated()) {
        return;
    }
    StartPosition = _controller.GetPosition();
    if (navigation.FindPathWithWayPoint(StartPosition, _controller.GetDestination(), Path)) {
        _controller.GetMovableController().MoveTo(Path);
    }
}

void AStarNavigationState::Enter() {
    constexpr int FreePlotRings = 10;
    Path.clear();
    _nextIndex = 0;
    INavigation& navigation = _controller.GetNavigation();
    if (!navigation.IsGenerated()) {
        return;
    }
    // The destination's own cell may not be free, so the search aims at the nearest cell that the
    // block manager offers.
    const IPlotInfo* goal = navigation.GetBlockManager().GetNearestPlotInfo(
        _controller.GetDestination(), false, FreePlotRings);
    if (!goal) {
        return;
    }
    StartPosition = _controller.GetPosition();
    if (navigation.FindPathWithAStar(StartPosition, goal->GetPosition(), Path,
                                     _controller.AStarValidCellCount)) {
        // It comes backwards, and ends in the object's own cell.
        Path.pop_back();
        // For own cell A, next B and goal C, the search gives C, B, A; without A and reversed,
        // that is B, C. A route of A alone becomes empty, and MoveToNext answers NoWay.
        std::ranges::reverse(Path);
    }
}

AStarNavigationState::MoveToResult AStarNavigationState::MoveToNext() {
    if (Path.empty()) {
        return MoveToResult::NoWay;
    }
    // Skips a point the object already stands on; height is ignored. With two points, successive
    // calls move to the first, move to the second, then return Finish.
    if (_nextIndex < Path.size() && Path[_nextIndex].XZ() == _controller.GetPosition().XZ()) {
        ++_nextIndex;
    }
    if (_nextIndex >= Path.size()) {
        return MoveToResult::Finish;
    }
    // A listener of the start may have stopped the move already.
    MovableController& mover = _controller.GetMovableController();
    mover.MoveTo(Path[_nextIndex++]);
    return mover.IsStarted() ? MoveToResult::Ok : MoveToResult::Block;
}

} // namespace Wallkeep::AppCore
