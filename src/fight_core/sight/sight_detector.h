#pragma once

#include "platform/engine/vector2.h"

namespace Wallkeep::AppCore {

struct SightCheckResult {
    float Height = 0.0f;
    bool Block = false;
};

/// Tells the sight grid how high the ground is and where the walls are.
class ISightDetector {
public:
    virtual ~ISightDetector() = default;

    int TerrainLayer = 0;
    int SightStaticBlockLayer = 0;
    int SightBlockLayer = 0;

    /// `pos` is world (x, z), and `step` the size of a cell.
    virtual SightCheckResult CheckInfo(Vector2 pos, Vector2 step) const = 0;
};

/// Casts a ray down onto the scene's colliders. A place without ground is a wall of height 0.
class SightDetector final : public ISightDetector {
public:
    SightCheckResult CheckInfo(Vector2 pos, Vector2 step) const override;
};

} // namespace Wallkeep::AppCore
