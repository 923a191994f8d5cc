#pragma once

#include "common/random/random_extensions.h"
#include "common/random/safe_random.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::Presentation {

/// A point up to `range` away from `center` on each axis, by the views' own generator.
inline Vector3 Scatter(Vector3 center, Vector3 range) {
    Random& random = SafeRandom::Instance();
    center.X += RandomExtensions::Next(random, -range.X, range.X);
    center.Y += RandomExtensions::Next(random, -range.Y, range.Y);
    center.Z += RandomExtensions::Next(random, -range.Z, range.Z);
    return center;
}

} // namespace Wallkeep::Presentation
