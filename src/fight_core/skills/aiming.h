#pragma once

#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore::Aiming {

/// The unit vector along `offset`, or `fallback` for an offset of next to nothing.
inline Vector3 DirectionOr(Vector3 offset, Vector3 fallback) {
    return offset == Vector3::Zero ? fallback : offset.Normalized();
}

/// A point of the level circle around `center`, drawn from the fight's generator.
Vector3 DrawPointAround(Vector3 center, float radius);

} // namespace Wallkeep::AppCore::Aiming
