/*
 * Resizes, turns and compares transforms. The sizing functions all end in one correction of
 * `SizeDelta`, and the overlap test first reduces both rectangles to upright boxes in world space.
 */
#include "launcher/widgets/rect_transform_extensions.h"

#include <cmath>

#include "platform/engine/rect.h"
#include "platform/engine/transform.h"

namespace Wallkeep::GameMain::RectTransformExtensions {

namespace {

Rect GetWorldRect(const Engine::RectTransform& rectangle) {
    const Vector3 bottomLeft = rectangle.GetWorldPoint(Vector2::Zero);
    const Vector3 diagonal = rectangle.GetWorldPoint(Vector2::One) - bottomLeft;
    return {bottomLeft.X, bottomLeft.Y, std::abs(diagonal.X), std::abs(diagonal.Y)};
}

} // namespace

void SetRectSize(Engine::RectTransform& rectangle, Vector2 size) {
    // The size is the span of the anchors plus `SizeDelta`, so adding the missing difference works
    // for stretched anchors too. A rectangle 300 wide with a delta of -20 that should be 250 gets
    // -70.
    rectangle.SizeDelta += size - rectangle.GetSize();
}

void SetRectSize(Engine::RectTransform& rectangle, float width, float height) {
    SetRectSize(rectangle, {width, height});
}

void SetMaxSizeWithCurrentAnchors(Engine::RectTransform& child,
                                  const Engine::RectTransform& parent) {
    SetRectSize(child, parent.GetSize());
}

void LookAt2D(Engine::Transform& transform, Vector3 target) {
    transform.LookAt(target);
    // This has to follow `LookAt`, which sets the rotation anew and would discard an earlier turn.
    transform.Rotate(Quaternion::Euler({0.0f, -90.0f, -90.0f}));
}

bool IsRectTransformOverlap(const Engine::RectTransform& a, const Engine::RectTransform& b) {
    const Rect first = GetWorldRect(a);
    const Rect second = GetWorldRect(b);
    // Boxes overlap only if they do so on both axes. Spans 0 to 10 and 10 to 20 fail, since 10 <
    // 10 is false.
    return second.X < first.GetXMax() && first.X < second.GetXMax() && first.Y < second.GetYMax() &&
           second.Y < first.GetYMax();
}

} // namespace Wallkeep::GameMain::RectTransformExtensions
