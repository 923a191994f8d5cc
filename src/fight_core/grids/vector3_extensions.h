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

/// Turns a direction by `angle` degrees, from forward towards right, and normalises it.
inline Vector3 TurnAboutUp(Vector3 direction, float angle) {
    const float cosine = Cos(angle * Deg2Rad);
    const float sine = Sin(angle * Deg2Rad);
    return Vector3(direction.X * cosine + direction.Z * sine, direction.Y,
                   -direction.X * sine + direction.Z * cosine)
        .Normalized();
}

} // namespace Wallkeep::AppCore::Vector3Extensions
