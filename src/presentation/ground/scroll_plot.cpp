/*
 * Keeps a logical destination for a piece of ground and leaves it to the lerp to carry the
 * transform there, so that logic steps and drawn frames can run at different rates.
 */
#include "presentation/ground/scroll_plot.h"

#include <utility>

#include "platform/engine/transform.h"

namespace Wallkeep::Presentation {

void ScrollPlot::SetMovingLerp(std::unique_ptr<AppCore::IMovingLerp> movingLerp) {
    _movingLerp = std::move(movingLerp);
}

void ScrollPlot::ResetPosition(Vector3 dstPosition) {
    _dstPosition = dstPosition;
    GetTransform().SetPosition(dstPosition);
    GetLerp().Move(Vector3::Zero, dstPosition, 0.0f);
}

void ScrollPlot::UpdateLogicPosition(float distance, float speed) {
    UpdateLogicPosition(_dstPosition + Vector3(0.0f, 0.0f, -distance), speed);
}

void ScrollPlot::UpdateLogicPosition(Vector3 dstPosition, float speed) {
    // The lerp gets the old destination as its start, so a step begins where the last one was to
    // end, even if the transform has not arrived there yet.
    GetLerp().Move(std::exchange(_dstPosition, dstPosition), dstPosition, speed);
}

void ScrollPlot::Scroll(float dt) {
    GetTransform().SetPosition(GetLerp().Update(dt));
}

} // namespace Wallkeep::Presentation
