#pragma once

#include "base/callback.h"
#include "base/event.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

/// The speed of a change that is no motion: views apply it at once. Any speed up to 0 means that.
inline constexpr float JumpSpeed = -1.0f;

/// The logical position and facing of an actor or a dart. The simulation writes it, and views
/// follow its events. A change within the vectors' tolerance is ignored.
class Node {
public:
    using PositionHandler = Callback<void(Node&, Vector3, Vector3, float)>;

    /// The old value, the new one, and the speed in units per second.
    Event<Node&, Vector3, Vector3, float> OnPositionChanged;
    /// The old value, the new one, and the turning rate.
    Event<Node&, Vector3, Vector3, float> OnDirectionChanged;

    /// Back to the origin, facing forward, without an event.
    void Init();

    Vector3 GetPosition() const { return _position; }
    void SetPosition(Vector3 position, float speed = JumpSpeed);
    /// The owner's own handler of a change of position, called before those of the event. It is
    /// no handler of the event so that a move that nobody else watches reads no handler list.
    void SetOwnerPositionHandler(PositionHandler handler) { _ownerPositionHandler = handler; }

    Vector3 GetDirection() const { return _direction; }
    /// Stores the direction as given, so pass a unit vector. Zero is ignored.
    void SetDirection(Vector3 direction, float speed = JumpSpeed);

    void LookAt(Vector3 focus, float speed = JumpSpeed);
    /// Turns the direction about `axis` by `angle` degrees.
    void Rotate(Vector3 axis, float angle, float speed = JumpSpeed);

    /// `local` is x to the right of the direction, y above it and z along it.
    Vector3 LocalToWorld(Vector3 local) const;

private:
    Vector3 _position;
    Vector3 _direction = Vector3::Forward;
    PositionHandler _ownerPositionHandler;
};

} // namespace Wallkeep::AppCore
