/*
 * Lays texts out as single glyphs, and on each update turns the live glyphs into the matrices and
 * tiles of an instanced draw. AddRenderTarget appends to the glyph list, and Update splits that
 * list into jobs, each of which fills its own range of the two buffers.
 */
#include "presentation/texts/render_group.h"

#include <algorithm>

#include "base/text.h"
#include "fight_core/frame/batch_runner.h"

namespace Wallkeep::Presentation {

namespace {

constexpr std::size_t InitialCapacity = 512;
/// Fewer glyphs than this are not worth waking a worker for.
constexpr std::size_t GlyphsPerJob = 1024;

} // namespace

RenderGroup::RenderGroup(Engine::Material material, Engine::SpriteFont fontAsset)
    : _material(std::move(material)), _fontAsset(std::move(fontAsset)) {
    _renderTargets.reserve(InitialCapacity);
}

void RenderGroup::AddRenderTarget(std::string_view text, float fontSize, Vector3 position,
                                  Quaternion rotation, const GlyphTween& tween, float wordW) {
    const std::u16string units = ToUtf16(text);
    const float step = fontSize * wordW;
    // At font size 10 and wordW 0.6 the step is 6, so three units start at x - 6 and stand at x -
    // 6, x and x + 6.
    const float left = position.X + step * 0.5f - step * static_cast<float>(units.size()) * 0.5f;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (const std::optional<int> glyph = _fontAsset.FindGlyph(units[i])) {
            _renderTargets.push_back(
                {.Position = {left + step * static_cast<float>(i), position.Y, position.Z},
                 .Rotation = rotation,
                 .Scale = fontSize,
                 .Tile = static_cast<float>(*glyph),
                 .Tween = tween});
        }
    }
}

InstancedData RenderGroup::Update(float deltaTime, AppCore::BatchRunner& workers) {
    const std::size_t count = _renderTargets.size();
    // Sized by capacity and not by count, so the buffers change only after the glyph list has
    // itself grown. This has to happen before the jobs start, as they write through these buffers.
    _matrices.resize(_renderTargets.capacity());
    _tiles.resize(_renderTargets.capacity());

    // Rounds up: 1025 glyphs make two jobs, the second with one glyph, and no glyphs make none.
    // The ranges do not overlap, so the jobs need no lock.
    workers.ForEach((count + GlyphsPerJob - 1) / GlyphsPerJob, [&](std::size_t job) {
        const std::size_t end = std::min((job + 1) * GlyphsPerJob, count);
        for (std::size_t i = job * GlyphsPerJob; i < end; ++i) {
            CharacterData& glyph = _renderTargets[i];
            glyph.Update(deltaTime);
            _matrices[i] =
                Matrix4x4::TRS(glyph.Position, glyph.Rotation, Vector3::One * glyph.CurrentScale);
            _tiles[i] = glyph.Tile;
        }
    });
    // Has to wait for the jobs, since erasing shifts the glyphs they index. The buffers are not
    // shifted, so the result uses the count from before the erasure.
    std::erase_if(_renderTargets, [](const CharacterData& glyph) {
        return glyph.State == CharacterData::Phase::Finished;
    });
    return {std::span(_matrices).first(count), std::span(_tiles).first(count)};
}

} // namespace Wallkeep::Presentation
