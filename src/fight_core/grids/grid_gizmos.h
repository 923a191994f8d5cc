#pragma once

#include "platform/engine/color.h"
#include "platform/engine/vector3.h"

/// The debugging aids that the map components share.
namespace Wallkeep::AppCore::GridGizmos {

/// The lines along x, then those along z. Nothing unless both steps are positive.
void DrawLines(Vector2 min, Vector2 max, Vector2 step, float height, Color color);

/// A box one unit high.
void DrawCell(Vector3 center, Vector2 size, Color color);

} // namespace Wallkeep::AppCore::GridGizmos
