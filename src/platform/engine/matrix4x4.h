#pragma once

#include <array>

#include "platform/engine/quaternion.h"

namespace Wallkeep {

/// An affine transform, stored column by column as a shader takes it.
struct Matrix4x4 {
    /// Scales, then rotates, then translates.
    static constexpr Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
        const Vector3 x = rotation * Vector3::Right * scale.X;
        const Vector3 y = rotation * Vector3::Up * scale.Y;
        const Vector3 z = rotation * Vector3::Forward * scale.Z;
        return {{{{x.X, x.Y, x.Z, 0.0f},
                  {y.X, y.Y, y.Z, 0.0f},
                  {z.X, z.Y, z.Z, 0.0f},
                  {translation.X, translation.Y, translation.Z, 1.0f}}}};
    }

    constexpr Vector3 GetPosition() const { return GetColumn(3); }
    /// Without signs.
    Vector3 GetScale() const {
        return {GetColumn(0).Magnitude(), GetColumn(1).Magnitude(), GetColumn(2).Magnitude()};
    }

    /// Where the x, y and z axes go, and then the origin.
    constexpr Vector3 GetColumn(int index) const {
        return {Columns[index][0], Columns[index][1], Columns[index][2]};
    }

    std::array<std::array<float, 4>, 4> Columns{};
};

} // namespace Wallkeep
