#pragma once

#include <memory>

#include "fight_core/entities/moving_lerp.h"
#include "platform/engine/component.h"

namespace Wallkeep::Presentation {

/// The mount of one piece of ground. Logic frames move its destination, and engine frames glide it
/// there. It needs a lerp before anything else.
class ScrollPlot final : public Engine::Component {
public:
    void SetMovingLerp(std::unique_ptr<AppCore::IMovingLerp> movingLerp);

    Vector3 GetDstPosition() const { return _dstPosition; }

    /// Jumps there.
    void ResetPosition(Vector3 dstPosition);
    /// Moves the destination down the z axis.
    void UpdateLogicPosition(float distance, float speed);
    void UpdateLogicPosition(Vector3 dstPosition, float speed);

    void Scroll(float dt);

private:
    AppCore::IMovingLerp& GetLerp() const { return Require(_movingLerp, "The ground's lerp"); }

    Vector3 _dstPosition;
    std::unique_ptr<AppCore::IMovingLerp> _movingLerp;
};

} // namespace Wallkeep::Presentation
