#pragma once

#include "platform/engine/rect_transform.h"

namespace Wallkeep::GameMain::RectTransformExtensions {

/// Gives the rectangle that size, whatever its anchors.
void SetRectSize(Engine::RectTransform& rectangle, Vector2 size);
void SetRectSize(Engine::RectTransform& rectangle, float width, float height);

/// Gives the child the parent's size and keeps its anchors.
void SetMaxSizeWithCurrentAnchors(Engine::RectTransform& child,
                                  const Engine::RectTransform& parent);

/// Looks at the target, then turns by the Euler angles (0, -90, -90).
void LookAt2D(Engine::Transform& transform, Vector3 target);

/// Compares the boxes between the corners in the world's x-y plane. Touching is no overlap.
bool IsRectTransformOverlap(const Engine::RectTransform& a, const Engine::RectTransform& b);

} // namespace Wallkeep::GameMain::RectTransformExtensions
