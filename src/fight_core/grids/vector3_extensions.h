#pragma once

#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore::Vector3Extensions {

constexpr Vector3 Translate(Vector3 position, Vector3 direction, float offset) {
    return position + direction * offset;
}

inline float Distance(Vector3 position, Vector3 other) {
    return Vector3::Distance(position, other);
}

/// On the ground plane.
inline float Distance2d(Vector3 position, Vector3 other) {
    return Vector2::Distance(position.XZ(), other.XZ());
}

} // namespace Wallkeep::AppCore::Vector3Extensions
