#pragma once

#include "common/random/logic_random.h"
#include "common/random/random_extensions.h"

namespace Wallkeep::AppCore {

/// True with the probability `rate`. It takes one draw, also when the outcome is certain.
inline bool RollChance(float rate) {
    return Common2::RandomExtensions::Next(LogicRandom::Instance(), 0.0f, 1.0f) < rate;
}

} // namespace Wallkeep::AppCore
