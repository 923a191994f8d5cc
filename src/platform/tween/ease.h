#pragma once

#include "base/enums.h"

namespace Wallkeep::Engine {

/// Penner's easing curves.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InCubic,
    OutCubic,
    InExpo,
    OutExpo,
    InElastic,
    OutElastic,
    InBack,
    OutBack,
};
WALLKEEP_ENUM(Ease, Linear, InQuad, OutQuad, InCubic, OutCubic, InExpo, OutExpo, InElastic,
              OutElastic, InBack, OutBack);

/// Exactly 0 up to a `progress` of 0 and exactly 1 from 1 on, also for NaN. In between, the elastic
/// and back curves overshoot.
float Evaluate(Ease ease, float progress);

} // namespace Wallkeep::Engine
