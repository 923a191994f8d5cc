#pragma once

#include "platform/engine/component.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::Engine {

/// Gives its object a rectangle in the local x-y plane, with the pivot at the object's origin.
class RectTransform final : public Component {
public:
    static void DescribeFields(FieldTable<RectTransform>& fields);

    /// What the anchors span of the parent's rectangle, if it has one, plus `SizeDelta`.
    Vector2 GetSize() const;

    /// The world position of a point given in shares of the size: (0, 0) is the bottom-left corner
    /// and (1, 1) the top-right one.
    Vector3 GetWorldPoint(Vector2 share) const;

    /// In shares of the parent's size.
    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    /// In shares of the rectangle's own size.
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 SizeDelta{100.0f, 100.0f};
};

} // namespace Wallkeep::Engine
