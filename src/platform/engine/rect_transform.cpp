/*
 * Computes a rectangle's size from its anchors and its parent's size, then places points of it in
 * the world.
 */
#include "platform/engine/rect_transform.h"

#include "platform/engine/scene_object.h"

namespace Wallkeep::Engine {

void RectTransform::DescribeFields(FieldTable<RectTransform>& fields) {
    WALLKEEP_FIELD(fields, AnchorMin);
    WALLKEEP_FIELD(fields, AnchorMax);
    WALLKEEP_FIELD(fields, Pivot);
    WALLKEEP_FIELD(fields, SizeDelta);
}

Vector2 RectTransform::GetSize() const {
    const Transform* parent = GetTransform().GetParent();
    const auto* frame = parent ? parent->GetSceneObject().GetComponent<RectTransform>() : nullptr;
    if (!frame) {
        return SizeDelta;
    }
    // Recurses up to the first parent without a rectangle. For a parent 200 wide, anchors 0.25 to
    // 0.75 and a delta of 10, the width is 200 * 0.5 + 10 = 110.
    const Vector2 frameSize = frame->GetSize();
    const Vector2 span = AnchorMax - AnchorMin;
    return Vector2(frameSize.X * span.X, frameSize.Y * span.Y) + SizeDelta;
}

Vector3 RectTransform::GetWorldPoint(Vector2 share) const {
    const Vector2 size = GetSize();
    const Vector2 fromPivot = share - Pivot;
    return GetTransform().LocalToWorld({fromPivot.X * size.X, fromPivot.Y * size.Y, 0.0f});
}

} // namespace Wallkeep::Engine
