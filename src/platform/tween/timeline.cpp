/*
 * Turns a time into a pass, its direction and an eased progress, applies that and then runs the
 * completion.
 */
#include "platform/tween/timeline.h"

#include <algorithm>

#include "base/numerics.h"
#include "platform/engine/log.h"

namespace Wallkeep::Engine {

void Timeline::Seek(float time) {
    _time = time;
    const bool isOver = time >= GetLength();
    // Set before anything runs, so the completion already finds the timeline inactive.
    _hasEnded = isOver;
    try {
        Apply(Evaluate(Curve, GetProgress(isOver)));
        if (isOver && Completion) {
            UniqueAction completion = std::move(Completion);
            completion();
        }
    } catch (...) {
        Kill();
        Log::Exception(std::current_exception());
    }
}

float Timeline::GetProgress(bool isOver) const {
    const float passes = isOver ? static_cast<float>(PassCount) : _time / _passSeconds;
    // Keeps the end in the last pass: two yoyo passes end at pass 1, progress 1, turned to 0.
    const int pass = std::min(FloorToInt(passes), PassCount - 1);
    const float progress = passes - static_cast<float>(pass);
    return Loop == LoopType::Yoyo && pass % 2 == 1 ? 1.0f - progress : progress;
}

} // namespace Wallkeep::Engine
