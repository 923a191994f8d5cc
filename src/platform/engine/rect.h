#pragma once

#include "platform/engine/vector2.h"

namespace Wallkeep {

/// An axis-aligned rectangle: a corner and a size. The far edges are derived, so they round.
struct Rect {
    static void DescribeFields(FieldTable<Rect>& fields);

    static constexpr Rect FromMinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float GetXMin() const { return X; }
    constexpr float GetYMin() const { return Y; }
    constexpr float GetXMax() const { return X + Width; }
    constexpr float GetYMax() const { return Y + Height; }
    constexpr Vector2 GetCenter() const { return {X + Width / 2.0f, Y + Height / 2.0f}; }

    // Each of these moves one edge and keeps the opposite one.
    constexpr void SetXMin(float value) {
        Width = GetXMax() - value;
        X = value;
    }
    constexpr void SetYMin(float value) {
        Height = GetYMax() - value;
        Y = value;
    }
    constexpr void SetXMax(float value) { Width = value - X; }
    constexpr void SetYMax(float value) { Height = value - Y; }

    /// The near edges are inside, the far ones outside.
    constexpr bool Contains(Vector2 point) const {
        return point.X >= X && point.X < GetXMax() && point.Y >= Y && point.Y < GetYMax();
    }

    bool operator==(const Rect&) const = default;

    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
};

} // namespace Wallkeep
