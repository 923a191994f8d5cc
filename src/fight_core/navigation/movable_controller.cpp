/*
 * Moves an object point by point along a path and reports through events. `StartMove` stores the
 * path, and `TakeNextPoint` turns its next point into a destination, a direction and a remaining
 * distance, from which `Update` takes one step per call. Points are flattened to the object's
 * height first, so these distances are horizontal. `EndMove` runs before the event that reports
 * the end, so listeners find the move already over.
 */
#include "fight_core/navigation/movable_controller.h"

#include <algorithm>
#include <cmath>

#include "fight_core/entities/node.h"
#include "fight_core/navigation/block_manager.h"
#include "fight_core/navigation/navigation.h"

namespace Wallkeep::AppCore {

namespace {

/// Ground that is this far above or below the object is not followed.
constexpr float MaxHeightChange = 10.0f;

} // namespace

// The cell width is read once, here, so the grid's step has to be known by now.
MovableController::MovableController(INavigation& navigation, IMovableObject& movableObject)
    : DetectiveOffset(navigation.GetPlotInfoManager().GetStep().X),
      _navigation(navigation),
      _movableObject(movableObject) {}

bool MovableController::MoveTo(Vector3 dest) {
    return StartMove({dest});
}

bool MovableController::MoveTo(std::vector<Vector3> path) {
    // An `OnStartMove` listener may have called `Stop`, hence the last test.
    return !path.empty() && StartMove(std::move(path)) && _started;
}

bool MovableController::StartMove(std::vector<Vector3> path) {
    Stop();
    // Only the last point is compared, so a round trip back to where the object stands is refused.
    // The move in progress has been stopped by then.
    if (Flatten(path.back()) == GetPosition()) {
        return false;
    }
    _path = std::move(path);
    _nextIndex = 0;
    TakeNextPoint();
    _started = true;
    OnStartMove(*this);
    return true;
}

void MovableController::Stop() {
    if (_started) {
        EndMove();
        OnStopMove(*this);
    }
}

void MovableController::Update(float elapsed) {
    if (!_started) {
        return;
    }
    const Vector3 from = GetPosition();
    Vector3 target = Flatten(from + _direction * (Rate * elapsed));
    _remainingDistance -= Vector3::Distance(from, target);
    // With a rate of 2 and 0.1 elapsed the step is 0.2; if 0.15 was left, the rest becomes -0.05
    // and the object is put on the point itself. The surplus is not carried over to the next
    // point.
    if (_remainingDistance < 0.0f) {
        target = _destination;
    }
    if (!CanMove(target)) {
        EndMove();
        OnBlock(*this);
        return;
    }

    // The height lags a step behind: it is that of the ground which the object is leaving.
    if (const float ground = GetHeightInTerrain(from);
        std::abs(ground - target.Y) < MaxHeightChange) {
        target.Y = ground;
    }
    // Keeps a later snap to the destination from bringing back an old height.
    _destination.Y = target.Y;
    _movableObject.GetNode().SetPosition(target, Rate);
    OnMoveStep(*this, target);

    if (_remainingDistance <= CloseDistance) {
        if (TakeNextPoint()) {
            OnNextMove(*this);
        } else {
            EndMove();
            OnArrive(*this);
        }
    }
}

bool MovableController::IsArrive(Vector3 dest) const {
    return Vector3::Distance(GetPosition(), Flatten(dest)) <= CloseDistance;
}

bool MovableController::CanMoveOneStepToDest(Vector3 dest) const {
    const Vector3 from = GetPosition();
    return !CheckBlock(from + (dest - from).Normalized() * DetectiveOffset, false);
}

std::optional<Vector3> MovableController::GetNextPos(Vector3 destPos) const {
    const Vector3 from = GetPosition();
    const Vector3 direction = (destPos - from).Normalized();
    const float distance = Vector3::Distance(from, destPos);
    const int probeCount = TruncateToInt(DetectiveCount);
    for (int i = 1; i <= probeCount; ++i) {
        const float reach = static_cast<float>(i) * DetectiveOffset;
        // With an offset of 1 and a distance of 2.5 the probes lie at 1, 2 and 2.5. A free probe
        // may lie behind a blocked one, so a result does not promise a clear way.
        const Vector3 probe = from + direction * std::min(distance, reach);
        if (CanMove(probe)) {
            return probe;
        }
        if (reach > distance) {
            break;
        }
    }
    return std::nullopt;
}

bool MovableController::CheckBlock(Vector3 pos, bool bIgnoreDyBlock) const {
    if (IgnoreBlock || !_navigation.IsGenerated()) {
        return false;
    }
    IPlotInfoManager& grid = _navigation.GetPlotInfoManager();
    const IPlotInfo* plot = grid.GetPlotInfo(pos);
    // Tested before the manager is asked, because `IsBlock` would report a null plot as blocked,
    // and a dynamic block on the object's own cell may be its own.
    if (!plot || plot == grid.GetPlotInfo(GetPosition())) {
        return false;
    }
    const IBlockManager& blocks = _navigation.GetBlockManager();
    if (bIgnoreDyBlock) {
        return plot->IsStaticBlock() || blocks.GetNotThroughCount(plot->GetX(), plot->GetY()) > 0;
    }
    return blocks.IsBlock(plot, false);
}

float MovableController::GetHeightInTerrain(Vector3 pos) const {
    const IPlotInfo* plot = _navigation.GetPlotInfoManager().GetPlotInfo(pos);
    return plot ? plot->GetPosition().Y : pos.Y;
}

Vector3 MovableController::GetPosition() const {
    return _movableObject.GetNode().GetPosition();
}

Vector3 MovableController::Flatten(Vector3 point) const {
    return {point.X, GetPosition().Y, point.Z};
}

bool MovableController::TakeNextPoint() {
    if (_nextIndex >= _path.size()) {
        return false;
    }
    _destination = Flatten(_path[_nextIndex++]);
    const Vector3 offset = _destination - GetPosition();
    _direction = offset.Normalized();
    _remainingDistance = offset.Magnitude();
    _movableObject.LookAt(_destination);
    return true;
}

void MovableController::EndMove() {
    _started = false;
    // `_destination` and `_direction` keep their last values, so their getters still answer after
    // the move.
    _path.clear();
}

} // namespace Wallkeep::AppCore
