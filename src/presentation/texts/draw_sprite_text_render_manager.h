#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fight_core/frame/batch_runner.h"
#include "platform/engine/graphics.h"
#include "presentation/texts/render_group.h"

namespace Wallkeep::Presentation {

/// Draws all floating texts of a fight without a scene object for any of them: each glyph is one
/// instance of a quad, whose shader takes the sprite cell from the instance's "_Tile". The fight
/// scene carries one.
class DrawSpriteTextRenderManager final : public Engine::Component {
public:
    static constexpr std::size_t BATCH_SIZE = Engine::Graphics::MaxInstanceCount;
    static constexpr std::string_view TileProperty = "_Tile";
    /// Where the host has named no such layer, the texts lie on the default one.
    static constexpr std::string_view LayerName = "DamageResult";

    /// A font, by the resource name that hint texts ask for.
    struct CharacterInfo {
        static void DescribeFields(FieldTable<CharacterInfo>& fields);

        std::string name;
        Engine::Material material;
        Engine::SpriteFont fontAsset;
        float fontSize = 0.0f;
    };

    static void DescribeFields(FieldTable<DrawSpriteTextRenderManager>& fields);

    /// The names of its fonts, in their order.
    std::vector<std::string_view> GetFontNames() const;

    /// The one that was created last, while it lives; else null.
    static DrawSpriteTextRenderManager* GetInstacne();

    // A text in an unknown font is dropped. What a form does not take is the manager's own, and
    // `wordW` is the distance between glyphs in font sizes.

    /// At the font's scaled size, and scattered about `pos`.
    void AddText(std::string_view fontName, std::string_view text, Vector3 pos);
    void AddText(std::string_view fontName, std::string_view text, float fontSize, Vector3 position,
                 float wordW);
    void AddText(const Engine::Material& material, const Engine::SpriteFont& fontAsset,
                 std::string_view text, float fontSize, Vector3 position, const GlyphTween& tween,
                 float wordW);
    /// A material keeps the font of its first text.
    void AddText(const Engine::Material& material, const Engine::SpriteFont& fontAsset,
                 std::string_view text, float fontSize, Vector3 position, Quaternion rotation,
                 const GlyphTween& tween, float wordW);

protected:
    void DoCreate() override;
    void DoUpdate() override;

private:
    const CharacterInfo* FindFont(std::string_view fontName) const;
    GlyphTween GetOwnTween() const;
    void Draw(const Engine::Material& material, InstancedData glyphs);

    std::vector<CharacterInfo> _charactersInfo;
    float _fontSizeScale = 0.8f;
    std::string _mesh;
    Engine::Ref<Engine::Camera> _camera;
    Vector3 _randomRange;
    float _inTweenScale = 0.7f;
    float _outTweenScale = 0.0f;
    float _inTweenScaleDuration = 0.3f;
    float _tweenInterval = 0.15f;
    float _outTweenScaleDuration = 0.3f;

    int _layer = 0;
    /// In the order of their first texts.
    std::vector<RenderGroup> _renderGroups;
    /// Started with the first group.
    std::optional<AppCore::BatchRunner> _workers;
    /// The shader's array has a fixed length, so a short batch is padded to it.
    std::array<float, BATCH_SIZE> _batchTiles{};
    Engine::MaterialPropertyBlock _materialPropertyBlock;
};

} // namespace Wallkeep::Presentation
