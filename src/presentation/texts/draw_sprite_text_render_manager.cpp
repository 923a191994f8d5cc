/*
 * Turns requests for floating text into glyphs grouped by material, and draws the groups with
 * instanced calls on each update. The AddText forms that take a font name look up the font and add
 * the manager's own tween; every form ends in the last one, which finds or makes the material's
 * group. DoUpdate has each group advance its glyphs on the shared workers and passes the result to
 * Draw. The workers are started before the first group is made, which is why DoUpdate can use them
 * without a check.
 */
#include "presentation/texts/draw_sprite_text_render_manager.h"

#include <algorithm>

#include "platform/engine/frame_loop.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_template.h"
#include "presentation/texts/scatter.h"

namespace Wallkeep::Presentation {

namespace {

using Manager = DrawSpriteTextRenderManager;

// In font sizes: at size 10, neighbouring glyphs stand 6 units apart.
constexpr float DefaultWordW = 0.6f;

// Shared by the whole process. Each manager's DoCreate overwrites it, so a newer manager takes
// over from an older one.
struct LastCreated {
    Engine::Ref<Manager> Instance;
};

} // namespace

void DrawSpriteTextRenderManager::CharacterInfo::DescribeFields(FieldTable<CharacterInfo>& fields) {
    WALLKEEP_FIELD(fields, name);
    WALLKEEP_FIELD(fields, material);
    WALLKEEP_FIELD(fields, fontAsset);
    WALLKEEP_FIELD(fields, fontSize);
}

void DrawSpriteTextRenderManager::DescribeFields(FieldTable<Manager>& fields) {
    fields.Add("m_CharactersInfo", &Manager::_charactersInfo);
    fields.Add("m_fontSizeScale", &Manager::_fontSizeScale);
    fields.Add("m_Mesh", &Manager::_mesh);
    fields.Add("m_camera", &Manager::_camera);
    fields.Add("m_randomRange", &Manager::_randomRange);
    fields.Add("m_InTweenScale", &Manager::_inTweenScale);
    fields.Add("m_OutTweenScale", &Manager::_outTweenScale);
    fields.Add("m_InTweenScaleDuration", &Manager::_inTweenScaleDuration);
    fields.Add("m_TweenInterval", &Manager::_tweenInterval);
    fields.Add("m_OutTweenScaleDuration", &Manager::_outTweenScaleDuration);
}

Manager* DrawSpriteTextRenderManager::GetInstacne() {
    return ProcessWide<LastCreated>::Get().Instance.Get();
}

void DrawSpriteTextRenderManager::DoCreate() {
    ProcessWide<LastCreated>::Get().Instance = this;
    // The name is resolved once, at creation, and Draw reuses the number for each batch.
    _layer = Engine::Layers::Find(LayerName).value_or(0);
}

// The views point into the manager's own strings, so they must not outlive it or a change to its
// fonts.
std::vector<std::string_view> DrawSpriteTextRenderManager::GetFontNames() const {
    std::vector<std::string_view> names;
    for (const CharacterInfo& font : _charactersInfo) {
        names.emplace_back(font.name);
    }
    return names;
}

// Where two fonts share a name, the first one wins. The pointer leads into the font list and holds
// only while that list is unchanged.
const Manager::CharacterInfo* DrawSpriteTextRenderManager::FindFont(
    std::string_view fontName) const {
    const auto found = std::ranges::find(_charactersInfo, fontName, &CharacterInfo::name);
    return found != _charactersInfo.end() ? &*found : nullptr;
}

GlyphTween DrawSpriteTextRenderManager::GetOwnTween() const {
    return {.InDuration = _inTweenScaleDuration,
            .InScale = _inTweenScale,
            .Interval = _tweenInterval,
            .OutDuration = _outTweenScaleDuration,
            .OutScale = _outTweenScale};
}

// A font of size 10 with a scale of 0.8 is drawn at 8, with glyphs 4.8 apart. The scatter is
// applied once for the whole text, so its glyphs stay in line.
void DrawSpriteTextRenderManager::AddText(std::string_view fontName, std::string_view text,
                                          Vector3 pos) {
    if (const CharacterInfo* const font = FindFont(fontName)) {
        AddText(font->material, font->fontAsset, text, font->fontSize * _fontSizeScale,
                Scatter(pos, _randomRange), GetOwnTween(), DefaultWordW);
    }
}

// Takes the size and position as given, with neither the font size scale nor the scatter.
void DrawSpriteTextRenderManager::AddText(std::string_view fontName, std::string_view text,
                                          float fontSize, Vector3 position, float wordW) {
    if (const CharacterInfo* const font = FindFont(fontName)) {
        AddText(font->material, font->fontAsset, text, fontSize, position, GetOwnTween(), wordW);
    }
}

void DrawSpriteTextRenderManager::AddText(const Engine::Material& material,
                                          const Engine::SpriteFont& fontAsset,
                                          std::string_view text, float fontSize, Vector3 position,
                                          const GlyphTween& tween, float wordW) {
    // Texts without a rotation of their own are turned as the manager's object is at the time of
    // the call; turning it later leaves glyphs that already exist as they are.
    AddText(material, fontAsset, text, fontSize, position, GetTransform().GetLocalRotation(), tween,
            wordW);
}

void DrawSpriteTextRenderManager::AddText(const Engine::Material& material,
                                          const Engine::SpriteFont& fontAsset,
                                          std::string_view text, float fontSize, Vector3 position,
                                          Quaternion rotation, const GlyphTween& tween,
                                          float wordW) {
    if (!_workers) {
        constexpr int OneForEachProcessor = 0;
        _workers.emplace(OneForEachProcessor);
    }
    const auto found = std::ranges::find(_renderGroups, material, &RenderGroup::GetMaterial);
    // The reference is used at once and not kept, since adding another group can move the whole
    // vector.
    RenderGroup& group =
        found != _renderGroups.end() ? *found : _renderGroups.emplace_back(material, fontAsset);
    group.AddRenderTarget(text, fontSize, position, rotation, tween, wordW);
}

// Groups are drawn in the order they were made. A group stays when its last glyph has gone; it
// then yields empty spans, for which Draw makes no call.
void DrawSpriteTextRenderManager::DoUpdate() {
    for (RenderGroup& group : _renderGroups) {
        Draw(group.GetMaterial(), group.Update(Engine::GetDeltaTime(), *_workers));
    }
}

void DrawSpriteTextRenderManager::Draw(const Engine::Material& material, InstancedData glyphs) {
    const Engine::DrawSettings settings{
        .CastsShadows = false, .ReceivesShadows = false, .Layer = _layer, .Camera = _camera};
    // One glyph more than BATCH_SIZE takes two calls, the second with a single instance. Since
    // first is below the size here, the unsigned subtraction cannot wrap.
    for (std::size_t first = 0; first < glyphs.Tiles.size(); first += BATCH_SIZE) {
        const std::size_t count = std::min(BATCH_SIZE, glyphs.Tiles.size() - first);
        // A short batch overwrites only the front of the array. The entries behind it are left
        // from earlier batches and belong to no instance, because the matrices passed below number
        // exactly count.
        std::ranges::copy(glyphs.Tiles.subspan(first, count), _batchTiles.begin());
        _materialPropertyBlock.SetFloatArray(TileProperty, _batchTiles);
        Engine::Graphics::Instance().DrawMeshInstanced(_mesh, material,
                                                       glyphs.Matrices.subspan(first, count),
                                                       _materialPropertyBlock, settings);
    }
}

} // namespace Wallkeep::Presentation
