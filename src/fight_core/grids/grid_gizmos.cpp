/*
 * Draws grid lines and cell boxes through the engine's gizmos, with the grid's second axis laid
 * along world z.
 */
#include "fight_core/grids/grid_gizmos.h"

#include "platform/engine/gizmos.h"

namespace Wallkeep::AppCore::GridGizmos {

namespace {

// Both ends count: 0 to 1 in steps of 0.25 gives five calls. At 16777216 a step of 1 no longer
// changes a float, and the loop would never end.
template <class Draw>
void ForEachStep(float min, float max, float step, Draw draw) {
    for (float at = min; at <= max; at += step) {
        draw(at);
        // Far from the origin, a small step is lost in rounding.
        if (at + step == at) {
            return;
        }
    }
}

} // namespace

void DrawLines(Vector2 min, Vector2 max, Vector2 step, float height, Color color) {
    // Written as a negation so that a NaN step is turned away too.
    if (!(step.X > 0.0f && step.Y > 0.0f)) {
        return;
    }
    Engine::Gizmos& gizmos = Engine::Gizmos::Instance();
    ForEachStep(min.Y, max.Y, step.Y, [&](float z) {
        gizmos.DrawLine({min.X, height, z}, {max.X, height, z}, color);
    });
    ForEachStep(min.X, max.X, step.X, [&](float x) {
        gizmos.DrawLine({x, height, min.Y}, {x, height, max.Y}, color);
    });
}

void DrawCell(Vector3 center, Vector2 size, Color color) {
    Engine::Gizmos::Instance().DrawBox(center, {size.X, 1.0f, size.Y}, color);
}

} // namespace Wallkeep::AppCore::GridGizmos
