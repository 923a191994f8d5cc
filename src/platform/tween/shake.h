#pragma once

#include <random>
#include <vector>

#include "base/enums.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::Engine {

enum class ShakeRandomness {
    /// A swing strays to either side.
    Full,
    /// Every swing strays to the same side, so the shake circles.
    Harmonic,
};
WALLKEEP_ENUM(ShakeRandomness, Full, Harmonic);

/// Swings about a resting value, and back to it.
struct Shake {
    /// The offsets that the shake passes through at even intervals; the first and last are zero.
    std::vector<Vector3> DrawPath(std::minstd_rand& random) const;

    /// The widest swing on each axis.
    Vector3 Strength = Vector3::One;
    int Oscillations = 10;
    /// The degrees by which a swing may stray from straight back.
    float Randomness = 90.0f;
    /// Rounds the value, not the offset, to whole units while the shake lasts.
    bool Snaps = false;
    bool FadesOut = true;
    ShakeRandomness Mode = ShakeRandomness::Full;
};

} // namespace Wallkeep::Engine
