#pragma once

#include <memory>

#include "base/subscription.h"
#include "fight_core/entities/entity_component.h"
#include "fight_core/entities/moving_lerp.h"
#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

/// Glides an actor's root object from one logical position to the next.
class ActorMoving final : public EntityComponent<Actor> {
public:
    void Init(Actor& actor) override;
    void Destroy() override;

private:
    void DoUpdate() override;
    void PositionChanged(Node& node, Vector3 oldPosition, Vector3 newPosition, float speed);

    const std::unique_ptr<IMovingLerp> _movingLerp = MovingLerpFactory::Create();
    Subscription _moves;
};

} // namespace Wallkeep::AppCore
