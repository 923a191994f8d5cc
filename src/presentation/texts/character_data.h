#pragma once

#include "platform/engine/quaternion.h"

namespace Wallkeep::Presentation {

/// How a glyph's size changes. Times are in seconds, and scales in shares of the font size.
struct GlyphTween {
    float InDuration = 0.3f;
    float InScale = 0.7f;
    float Interval = 0.15f;
    float OutDuration = 0.3f;
    float OutScale = 0.0f;
};

/// One glyph of a floating text. It appears at full size, wobbles to its held size, stays there,
/// and then goes out from full size again.
struct CharacterData {
    enum class Phase { GrowingIn, Holding, GoingOut, Finished };

    /// The time that overshoots a phase is dropped.
    void Update(float dt);

    Vector3 Position;
    Quaternion Rotation;
    /// The font size.
    float Scale = 0.0f;
    /// The glyph's cell in its sprite font.
    float Tile = 0.0f;
    GlyphTween Tween;

    Phase State = Phase::GrowingIn;
    /// Seconds into the phase.
    float Time = 0.0f;
    float CurrentScale = 0.0f;
};

} // namespace Wallkeep::Presentation
