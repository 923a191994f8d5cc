/*
 * Turns position steps into motion in two ways: one counts down a distance along a fixed
 * direction, the other covers a share of the remaining gap at each update. `Move` sets the goal
 * and `Update` advances towards it; a speed up to 0 puts the position there at once.
 */
#include "fight_core/entities/moving_lerp.h"

#include "fight_core/frame/logic_frame_manager.h"

namespace Wallkeep::AppCore {

void StandardMovingLerp::Init(Vector3 position) {
    _position = position;
    _started = false;
}

Vector3 StandardMovingLerp::Update(float deltaTime) {
    if (!_started) {
        return _position;
    }
    const float step = _speed * deltaTime;
    _distance -= step;
    // Ends on the exact destination, without overshoot: 3 units at speed 6 take two updates of
    // 0.25 s, each 1.5 long.
    if (_distance <= 0.0f) {
        _position = _destination;
        _started = false;
    } else {
        _position += _direction * step;
    }
    return _position;
}

void StandardMovingLerp::Move(Vector3 oldPosition, Vector3 newPosition, float speed) {
    _destination = newPosition;
    if (speed <= 0.0f) {
        Init(newPosition);
        return;
    }
    // At rest it sets off from where it stands, whatever `oldPosition` says.
    if (_started) {
        _position = oldPosition;
    }
    _started = true;
    _speed = speed;
    _distance = Vector3::Distance(_position, _destination);
    _direction = (_destination - _position).Normalized();
}

void FastMovingLerp::Init(Vector3 position) {
    _speed = 0.0f;
    _position = position;
}

Vector3 FastMovingLerp::Update(float deltaTime) {
    if (_speed > 0.0f && !LogicFrameManager::Instance().Pause) {
        _position = Vector3::Lerp(_position, _destination, _speed * deltaTime);
    }
    return _position;
}

void FastMovingLerp::Move(Vector3 /*oldPosition*/, Vector3 newPosition, float speed) {
    _destination = newPosition;
    _speed = speed;
    if (speed <= 0.0f) {
        _position = newPosition;
    }
}

std::unique_ptr<IMovingLerp> MovingLerpFactory::Create() {
    return std::make_unique<StandardMovingLerp>();
}

} // namespace Wallkeep::AppCore
