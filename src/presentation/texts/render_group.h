#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/matrix4x4.h"
#include "platform/engine/renderer.h"
#include "platform/engine/sprite_font.h"
#include "presentation/texts/character_data.h"

namespace Wallkeep::AppCore {
class BatchRunner;
}

namespace Wallkeep::Presentation {

/// One frame's picture of a group, with an entry for each glyph.
struct InstancedData {
    std::span<const Matrix4x4> Matrices;
    std::span<const float> Tiles;
};

/// The live glyphs of one material, oldest first.
class RenderGroup {
public:
    RenderGroup(Engine::Material material, Engine::SpriteFont fontAsset);

    const Engine::Material& GetMaterial() const { return _material; }

    /// Centres the text on `position` along x, with `wordW` font sizes for each UTF-16 unit. A
    /// character that the font lacks leaves a gap.
    void AddRenderTarget(std::string_view text, float fontSize, Vector3 position,
                         Quaternion rotation, const GlyphTween& tween, float wordW);

    /// Advances the glyphs on the workers, and then drops those that have finished; they are still
    /// in the result, which holds until the next call.
    InstancedData Update(float deltaTime, AppCore::BatchRunner& workers);

private:
    Engine::Material _material;
    Engine::SpriteFont _fontAsset;
    std::vector<CharacterData> _renderTargets;
    // These only grow, so that a frame allocates nothing.
    std::vector<Matrix4x4> _matrices;
    std::vector<float> _tiles;
};

} // namespace Wallkeep::Presentation
