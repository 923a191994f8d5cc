#pragma once

#include <string>

#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

/// The quarters named "up" are those with the smaller y.
enum class Quadrant { UpRight, UpLeft, BottomLeft, BottomRight };
inline constexpr int QuadrantCount = 4;

/// A rectangle of the ground, whose y is the world's z.
struct QuadRect {
    constexpr QuadRect() = default;
    constexpr QuadRect(float minX, float minY, float maxX, float maxY)
        : MinX(minX), MinY(minY), MaxX(maxX), MaxY(maxY) {}
    constexpr QuadRect(Vector2 point, float radius)
        : QuadRect(point.X - radius, point.Y - radius, point.X + radius, point.Y + radius) {}
    constexpr QuadRect(Vector3 position, float radius) : QuadRect(position.XZ(), radius) {}

    constexpr float GetWidth() const { return MaxX - MinX; }
    constexpr float GetHeight() const { return MaxY - MinY; }
    constexpr Vector2 GetCenter() const {
        return {MinX + GetWidth() * 0.5f, MinY + GetHeight() * 0.5f};
    }

    /// The borders count as inside, here and in `IsContain`.
    constexpr bool InRect(float x, float y) const {
        return MinX <= x && x <= MaxX && MinY <= y && y <= MaxY;
    }
    constexpr bool IsContain(const QuadRect& rect) const {
        return MinX <= rect.MinX && rect.MaxX <= MaxX && MinY <= rect.MinY && rect.MaxY <= MaxY;
    }
    /// Sharing only an edge or a corner is not overlapping.
    constexpr bool IsIntersect(const QuadRect& rect) const {
        // Without branches, which a search would often mispredict.
        return (MinX < rect.MaxX) & (rect.MinX < MaxX) & (MinY < rect.MaxY) & (rect.MinY < MaxY);
    }

    /// All zero for a value that is no quadrant.
    QuadRect Split(Quadrant quadrant) const;

    std::string ToDebugString() const;

    bool operator==(const QuadRect&) const = default;

    float MinX = 0.0f;
    float MinY = 0.0f;
    float MaxX = 0.0f;
    float MaxY = 0.0f;
};

} // namespace Wallkeep::AppCore
