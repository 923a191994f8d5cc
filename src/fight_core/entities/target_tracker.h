#pragma once

#include "base/enums.h"
#include "base/event.h"
#include "common/pools/poolable_object.h"
#include "fight_core/entities/node.h"
#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

/// A pooled point to aim at. Whoever creates or clones one destroys it. Its events keep their
/// handlers in the pool, so subscribers leave before they let go of it.
class TargetTracker : public IPoolableObject {
public:
    Event<TargetTracker&> OnDestroy;
    /// The old point, the new one and the speed. Only `SetPosition` raises it.
    Event<TargetTracker&, Vector3, Vector3, float> OnPositionChanged;

    virtual bool IsFixed() const = 0;
    virtual TargetTracker* Clone() const = 0;

    /// May write to the tracker, so it is not for worker threads.
    virtual Vector3 GetPosition() { return _position; }
    void SetPosition(Vector3 position, float speed = JumpSpeed);

    /// Harmless a second time, until the object is lent again.
    void Destroy();

protected:
    void DoBeforeDestroy() override { OnDestroy(*this); }

    Vector3 _position;
};

/// A point that moves only when it is set.
class FixedTargetTracker final : public TargetTracker {
public:
    static FixedTargetTracker* Create(Vector3 position);

    void DoInit(Vector3 position) { _position = position; }

    bool IsFixed() const override { return true; }
    FixedTargetTracker* Clone() const override { return Create(_position); }
};

enum class TargetTrackerPositionMode { HitPoint = 0, Node = 1 };
WALLKEEP_ENUM(TargetTrackerPositionMode, HitPoint, Node);

/// Follows an actor, whom it reads at each request. Without an actor, and once the actor is
/// destroyed, it keeps the last point.
class MovableTargetTracker final : public TargetTracker {
public:
    /// Without a target it starts at the origin.
    static MovableTargetTracker* Create(Actor* target, TargetTrackerPositionMode positionMode);

    void DoInit(Actor* target, TargetTrackerPositionMode positionMode);

    Actor* GetTarget() const { return _target; }
    /// Of an actor whose destruction has been announced, it takes only the last point.
    void SetTarget(Actor* target);

    bool IsFixed() const override { return false; }
    MovableTargetTracker* Clone() const override;
    Vector3 GetPosition() override;

private:
    void DoDestroy() override { SetTarget(nullptr); }

    void ReadPoint(const Actor& actor);
    void TargetDestroy(Actor& actor);

    Actor* _target = nullptr;
    TargetTrackerPositionMode _positionMode = TargetTrackerPositionMode::HitPoint;
};

} // namespace Wallkeep::AppCore
