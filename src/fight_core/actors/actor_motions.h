#pragma once

#include "common/pools/poolable_object.h"
#include "fight_core/fwd.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

/// The path that a walking actor takes. While it is not started, an actor that follows the plot
/// drifts back with the ground. What a step reads shares one cache line.
class alignas(CacheLineSize) ActorMotion : public IPoolableObject {
public:
    /// The walker sets it, and the motion clears it on arrival.
    bool Started = false;

    void DoInit(Actor& actor);
    void Destroy();

    /// Aims from where the actor is, and turns it.
    void Renavigate(Vector3 destination);
    void Update();

protected:
    Node& GetNode() const;
    const ActorDefine& GetDefine() const;
    Vector3 GetDirection() const { return _direction; }

private:
    virtual void Aim(Vector3 start, Vector3 destination) = 0;
    /// One frame's step at `rate` units per second.
    virtual void Walk(float rate) = 0;

    void DoDestroy() override;
    void DriftWithPlot();

    Actor* _actor = nullptr;
    Vector3 _direction;
    /// The speed gained by acceleration since the last aim.
    float _accSpeedDelta = 0.0f;
};

/// Walks straight, and ends with a jump onto the destination.
class LineActorMotion final : public ActorMotion {
    void Aim(Vector3 start, Vector3 destination) override;
    void Walk(float rate) override;

    /// Still to walk.
    float _distance = 0.0f;
    Vector3 _destination;
};

/// Weaves about the x it started from, whatever the destination's is. Its last step is a full one.
class SinActorMotion final : public ActorMotion {
    void Aim(Vector3 start, Vector3 destination) override;
    void Walk(float rate) override;

    float _totalDistance = 0.0f;
    float _movedDistance = 0.0f;
    float _startX = 0.0f;
};

namespace ActorMotionFactory {

/// By the define's `MotionMode`; null for an unknown one.
ActorMotion* Create(Actor& actor);

} // namespace ActorMotionFactory

} // namespace Wallkeep::AppCore
