#pragma once

#include <optional>
#include <vector>

#include "base/event.h"
#include "fight_core/navigation/movable_object.h"

namespace Wallkeep::AppCore {

/// Walks an object along a list of points, one step for each `Update`, and stops it before it
/// enters a blocked cell. The heights of the points are ignored: the object follows the ground.
class MovableController {
public:
    MovableController(INavigation& navigation, IMovableObject& movableObject);

    Event<MovableController&> OnStartMove;
    /// For `Stop` only: an arrival or a block raises its own event instead.
    Event<MovableController&> OnStopMove;
    Event<MovableController&> OnBlock;
    Event<MovableController&> OnArrive;
    Event<MovableController&> OnNextMove;
    Event<MovableController&, Vector3> OnMoveStep;

    /// The distance for one unit of elapsed time.
    float Rate = 0.0f;
    float CloseDistance = 0.01f;
    bool IgnoreBlock = false;
    /// Static and not-through blocks still stop the object.
    bool IgnoreDyBlock = false;
    /// The spacing of probes; at first, the width of a cell.
    float DetectiveOffset;
    float DetectiveCount = 5.0f;

    /// Between the start of a move and its end.
    bool IsStarted() const { return _started; }
    /// The point that the object is heading for.
    Vector3 GetDestination() const { return _destination; }
    Vector3 GetDirection() const { return _direction; }

    /// Stops the move in progress, and starts none when the object is at the end already.
    bool MoveTo(Vector3 dest);
    /// The same, but false also when a listener stops the move at once. An empty path changes
    /// nothing.
    bool MoveTo(std::vector<Vector3> path);
    void Stop();
    void Update(float elapsed);

    bool IsArrive(Vector3 dest) const;
    bool CanMove(Vector3 dest) const { return !CheckBlock(dest, IgnoreDyBlock); }
    /// Dynamic blocks count, whatever `IgnoreDyBlock` says.
    bool CanMoveOneStepToDest(Vector3 dest) const;
    /// The first free probe on the way to `destPos`.
    std::optional<Vector3> GetNextPos(Vector3 destPos) const;
    /// Neither the object's own cell nor a place outside the grid ever blocks it.
    bool CheckBlock(Vector3 pos, bool bIgnoreDyBlock) const;
    /// Outside the grid, the height of `pos` itself.
    float GetHeightInTerrain(Vector3 pos) const;

private:
    Vector3 GetPosition() const;
    /// The point at the object's height.
    Vector3 Flatten(Vector3 point) const;
    bool StartMove(std::vector<Vector3> path);
    bool TakeNextPoint();
    void EndMove();

    INavigation& _navigation;
    IMovableObject& _movableObject;
    bool _started = false;
    std::vector<Vector3> _path;
    std::size_t _nextIndex = 0;
    Vector3 _destination;
    Vector3 _direction;
    float _remainingDistance = 0.0f;
};

} // namespace Wallkeep::AppCore
