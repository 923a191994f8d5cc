#pragma once

#include "base/subscription.h"
#include "fight_core/entities/entity_component.h"
#include "fight_core/fwd.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

/// A view that an `ActorLookAtController` turns.
class IActorLookAt {
public:
    virtual ~IActorLookAt() = default;

    virtual void Init(Actor& actor) = 0;
    virtual void Destroy() = 0;

    virtual Vector3 GetActorForward() const = 0;
    virtual void SetActorForward(Vector3 direction) = 0;
    /// How many degrees of the present turn are done.
    virtual void SetRotatedAngle(float angle) = 0;
    virtual void StartRotate() = 0;
    virtual void StopRotate() = 0;
};

/// Works out the turn from the view's facing to each new facing of the actor. At a rate of 0 or
/// less it snaps the view instead.
class ActorLookAtController {
public:
    // The turn under way, in degrees and degrees per second.
    float Speed = 0.0f;
    Vector3 Axis;
    float Angle = 0.0f;

    void Init(Actor& entity, IActorLookAt& actorLookAt);
    void Destroy() { _turns.Reset(); }

private:
    void DirectionChanged(Node& node, Vector3 oldDirection, Vector3 newDirection, float speed);

    IActorLookAt* _actorLookAt = nullptr;
    Subscription _turns;
};

/// What the two look-at components share.
class ActorLookAtComponent : public EntityComponent<Actor>, public IActorLookAt {
public:
    void Init(Actor& actor) override;
    void Destroy() override;

    Vector3 GetActorForward() const override;
    void SetActorForward(Vector3 direction) override;

protected:
    const ActorLookAtController& GetTurn() const { return _actorLookAt; }

private:
    ActorLookAtController _actorLookAt;
};

/// Turns an actor's root object smoothly, on engine time.
class Actor3DLookAt final : public ActorLookAtComponent {
public:
    void SetRotatedAngle(float angle) override { _rotatedAngle = angle; }
    void StartRotate() override { _started = true; }
    void StopRotate() override { _started = false; }

private:
    void DoUpdate() override;

    bool _started = false;
    float _rotatedAngle = 0.0f;
};

/// For a flat view, which cannot turn by degrees: it follows only the facings that snap.
class Actor2DLookAt final : public ActorLookAtComponent {
public:
    void SetRotatedAngle(float) override {}
    void StartRotate() override {}
    void StopRotate() override {}
};

} // namespace Wallkeep::AppCore
