/*
 * Maps linear progress to eased progress. The ends are cut off first, then each Out curve is its
 * In curve turned around: 1 minus the curve at the remaining part.
 */
#include "platform/tween/ease.h"

#include "base/numerics.h"

namespace Wallkeep::Engine {

namespace {

// Starts at 2^-10, about 0.001, not at 0; Evaluate's early return gives the exact 0.
float Expo(float t) {
    return Pow(2.0f, 10.0f * (t - 1.0f));
}

float Elastic(float t) {
    constexpr float Period = 0.3f;
    return -Expo(t) * Sin((t - 1.0f - Period / 4.0f) * 2.0f * Pi / Period);
}

// Dips below 0 until about 0.63, so 0.5 gives about -0.088.
float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1.0f) * t - Overshoot);
}

} // namespace

float Evaluate(Ease ease, float progress) {
    if (progress <= 0.0f) {
        return 0.0f;
    }
    // Negated so that NaN, which fails every comparison, ends here as well.
    if (!(progress < 1.0f)) {
        return 1.0f;
    }
    const float rest = 1.0f - progress;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InQuad:
            return progress * progress;
        case Ease::OutQuad:
            // At 0.25 the rest is 0.75, which gives 1 - 0.5625 = 0.4375.
            return 1.0f - rest * rest;
        case Ease::InCubic:
            return progress * progress * progress;
        case Ease::OutCubic:
            return 1.0f - rest * rest * rest;
        case Ease::InExpo:
            return Expo(progress);
        case Ease::OutExpo:
            return 1.0f - Expo(rest);
        case Ease::InElastic:
            return Elastic(progress);
        case Ease::OutElastic:
            return 1.0f - Elastic(rest);
        case Ease::InBack:
            return Back(progress);
        case Ease::OutBack:
            return 1.0f - Back(rest);
    }
    return progress;
}

} // namespace Wallkeep::Engine
