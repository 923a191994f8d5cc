/*
 * Samples the ground at a point with one downward ray, whose hit gives the height and, by its
 * layer, whether there is a wall.
 */
#include "fight_core/sight/sight_detector.h"

#include "platform/engine/physics.h"

namespace Wallkeep::AppCore {

SightCheckResult SightDetector::CheckInfo(Vector2 pos, Vector2 /*step*/) const {
    constexpr float RayHeight = 1000.0f;
    const std::uint32_t layers = Engine::LayerBit(TerrainLayer) |
                                 Engine::LayerBit(SightStaticBlockLayer) |
                                 Engine::LayerBit(SightBlockLayer);
    // Twice the start height in length, the ray reaches from 1000 down to -1000.
    const auto hit =
        Engine::Raycast({pos.X, RayHeight, pos.Y}, Vector3::Down, 2.0f * RayHeight, layers);
    if (!hit) {
        return {.Height = 0.0f, .Block = true};
    }
    const bool isOnBlockLayer =
        hit->Layer == SightStaticBlockLayer || hit->Layer == SightBlockLayer;
    // A block layer with the terrain's number counts as ground.
    return {.Height = hit->Point.Y, .Block = isOnBlockLayer && hit->Layer != TerrainLayer};
}

} // namespace Wallkeep::AppCore
