#pragma once

#include <memory>

#include "base/subscription.h"
#include "fight_core/entities/entity_component.h"
#include "fight_core/entities/moving_lerp.h"
#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

/// Moves a dart's root object smoothly after its node.
class DartUpdate final : public EntityComponent<Dart> {
public:
    void Init(Dart& dart) override;
    void Destroy() override;

private:
    void DoUpdate() override;

    const std::unique_ptr<IMovingLerp> _lerp = MovingLerpFactory::Create();
    Subscription _moves;
};

/// Turns a dart's ray effect smoothly after its tracker.
class DartRayEffectUpdate final : public EntityComponent<Dart> {
public:
    void Init(Dart& dart) override;
    void Destroy() override;

private:
    void DoUpdate() override;

    const std::unique_ptr<IMovingLerp> _lerp = MovingLerpFactory::Create();
    Subscription _moves;
};

} // namespace Wallkeep::AppCore
