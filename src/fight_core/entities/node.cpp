/*
 * Holds a position and a facing, and reports what its setters change with the old value, the new
 * one and the speed. `LookAt` and `Rotate` work out a direction and pass it to `SetDirection`,
 * whose filter for unchanged and zero directions thus covers them too.
 */
#include "fight_core/entities/node.h"

#include <utility>

namespace Wallkeep::AppCore {

void Node::Init() {
    _position = Vector3::Zero;
    _direction = Vector3::Forward;
}

void Node::SetPosition(Vector3 position, float speed) {
    if (position == _position) {
        return;
    }
    // Stored before the handlers run, so one that asks the node reads the new position.
    const Vector3 old = std::exchange(_position, position);
    if (_ownerPositionHandler) {
        _ownerPositionHandler(*this, old, position, speed);
    }
    OnPositionChanged(*this, old, position, speed);
}

void Node::SetDirection(Vector3 direction, float speed) {
    if (direction == _direction || direction == Vector3::Zero) {
        return;
    }
    const Vector3 old = std::exchange(_direction, direction);
    OnDirectionChanged(*this, old, direction, speed);
}

void Node::LookAt(Vector3 focus, float speed) {
    SetDirection((focus - _position).Normalized(), speed);
}

void Node::Rotate(Vector3 axis, float angle, float speed) {
    const Vector3 k = axis.Normalized();
    const float cosine = Cos(angle * Deg2Rad);
    const float sine = Sin(angle * Deg2Rad);
    // Rodrigues' formula: the part along `k` stays and the rest turns. Forward turned by 90
    // degrees about Up becomes their cross product, Right.
    const Vector3 turned = _direction * cosine + Vector3::Cross(k, _direction) * sine +
                           k * Vector3::Dot(k, _direction) * (1.0f - cosine);
    SetDirection(turned.Normalized(), speed);
}

Vector3 Node::LocalToWorld(Vector3 local) const {
    const Vector3 forward = _direction.Normalized();
    Vector3 right = Vector3::Cross(Vector3::Up, forward).Normalized();
    if (right == Vector3::Zero) {
        // Facing straight up or down.
        right = Vector3::Right;
    }
    // Both are perpendicular unit vectors, so the product needs no normalising.
    const Vector3 up = Vector3::Cross(forward, right);
    return _position + (right * local.X + up * local.Y + forward * local.Z);
}

} // namespace Wallkeep::AppCore
