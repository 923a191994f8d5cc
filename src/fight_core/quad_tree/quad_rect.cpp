/*
 * Cuts a rectangle into the quarters that become a quadtree node's children, and formats one as
 * text.
 */
#include "fight_core/quad_tree/quad_rect.h"

#include "base/format.h"

namespace Wallkeep::AppCore {

QuadRect QuadRect::Split(Quadrant quadrant) const {
    // Shared by all four cases, so neighbouring quarters meet without a gap: UpRight of 0, 0 to 8,
    // 8 is 4, 0 to 8, 4.
    const Vector2 center = GetCenter();
    switch (quadrant) {
        case Quadrant::UpRight:
            return {center.X, MinY, MaxX, center.Y};
        case Quadrant::UpLeft:
            return {MinX, MinY, center.X, center.Y};
        case Quadrant::BottomLeft:
            return {MinX, center.Y, center.X, MaxY};
        case Quadrant::BottomRight:
            return {center.X, center.Y, MaxX, MaxY};
    }
    return {};
}

std::string QuadRect::ToDebugString() const {
    return Format("Min:{0}|{1}= Max:{2}|{3}=W:{4},H:{5}", MinX, MinY, MaxX, MaxY, GetWidth(),
                  GetHeight());
}

} // namespace Wallkeep::AppCore
