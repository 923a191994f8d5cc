#pragma once

#include <memory>

#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

/// Turns the steps of a logical position into smooth motion. For views only.
class IMovingLerp {
public:
    virtual ~IMovingLerp() = default;

    virtual Vector3 GetPosition() const = 0;

    virtual void Init(Vector3 position) = 0;
    virtual void Uninit() = 0;
    /// Advances by one engine frame, and gives the new position.
    virtual Vector3 Update(float deltaTime) = 0;
    /// Takes the arguments of a position event. A speed up to 0 is a jump.
    virtual void Move(Vector3 oldPosition, Vector3 newPosition, float speed) = 0;
};

/// Moves straight to the latest destination at a constant speed. One that is still under way when
/// the next step comes snaps to that step's start.
class StandardMovingLerp final : public IMovingLerp {
public:
    Vector3 GetPosition() const override { return _position; }

    void Init(Vector3 position) override;
    void Uninit() override { _started = false; }
    Vector3 Update(float deltaTime) override;
    void Move(Vector3 oldPosition, Vector3 newPosition, float speed) override;

private:
    Vector3 _position;
    bool _started = false;
    float _speed = 0.0f;
    Vector3 _destination;
    Vector3 _direction;
    /// Still to cover.
    float _distance = 0.0f;
};

/// Closes in on the destination exponentially, with the speed as a rate per second. It stands still
/// while the frame loop is paused.
class FastMovingLerp final : public IMovingLerp {
public:
    Vector3 GetPosition() const override { return _position; }

    void Init(Vector3 position) override;
    void Uninit() override { _speed = 0.0f; }
    Vector3 Update(float deltaTime) override;
    void Move(Vector3 oldPosition, Vector3 newPosition, float speed) override;

private:
    Vector3 _position;
    Vector3 _destination;
    float _speed = 0.0f;
};

namespace MovingLerpFactory {

/// The kind that the views use: a `StandardMovingLerp`.
std::unique_ptr<IMovingLerp> Create();

} // namespace MovingLerpFactory

} // namespace Wallkeep::AppCore
