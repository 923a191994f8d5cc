#include "platform/tween/shake.h"

#include "platform/engine/quaternion.h"

namespace Wallkeep::Engine {

namespace {

/// Content chooses the number, and far fewer already outrun any frame rate.
constexpr int MostOscillations = 1000;

/// The standard distributions differ between libraries; the generator does not.
float Draw(std::minstd_rand& random, float min, float max) {
    return Lerp(min, max, static_cast<float>(random()) / static_cast<float>(random.max()));
}

} // namespace

std::vector<Vector3> Shake::DrawPath(std::minstd_rand& random) const {
    const int swingCount = Clamp(Oscillations, 1, MostOscillations);
    const float leastStray = Mode == ShakeRandomness::Full ? -Randomness : 0.0f;

    std::vector<Vector3> path(static_cast<std::size_t>(swingCount) + 2);
    float heading = Draw(random, 0.0f, 360.0f);
    for (int i = 0; i < swingCount; ++i) {
        const float tilt = Draw(random, leastStray, Randomness);
        const Vector3 direction = Quaternion::Euler({0.0f, tilt, heading}) * Vector3::Right;
        const float fade = FadesOut ? static_cast<float>(i) / static_cast<float>(swingCount) : 0.0f;
        path[i + 1] = Vector3::Scale(direction, Strength) * (1.0f - fade);
        heading += 180.0f + Draw(random, leastStray, Randomness);
    }
    return path;
}

} // namespace Wallkeep::Engine
