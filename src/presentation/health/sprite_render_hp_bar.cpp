/*
 * Sizes the fill sprite by value over maximum whenever either is set, and turns the bar flat again
 * on each update.
 */
#include "presentation/health/sprite_render_hp_bar.h"

#include "platform/engine/scene_template.h"

namespace Wallkeep::Presentation {

namespace {

// A quaternion holds half the angle, so a turn of 90 degrees needs the sine and cosine of 45,
// which are equal.
constexpr float SinOf45Degrees = 0.70710678f;
/// A quarter turn about x, which takes up to forward.
constexpr Quaternion LyingFlat{SinOf45Degrees, 0.0f, 0.0f, SinOf45Degrees};

} // namespace

void SpriteRenderHPBar::DescribeFields(FieldTable<SpriteRenderHPBar>& fields) {
    fields.Add("m_spriteRender", &SpriteRenderHPBar::_spriteRender)
        .With(Engine::NeededField{"the sprite renderer of the bar's fill"});
    fields.Add("m_maxWidth", &SpriteRenderHPBar::_maxWidth);
}

void SpriteRenderHPBar::SetMaxValue(float maxValue) {
    _maxValue = maxValue;
    UpdateWidth();
}

void SpriteRenderHPBar::SetValue(float value) {
    _value = value;
    UpdateWidth();
}

void SpriteRenderHPBar::UpdateWidth() {
    // With a full width of 2, a value of 30 out of 120 gives 0.5. There is no upper limit: 150 out
    // of 100 gives 3. The tests also keep a maximum of 0 out of the division.
    _spriteRender->Size.X =
        _value > 0.0f && _maxValue > 0.0f ? _value / _maxValue * _maxWidth : 0.0f;
}

void SpriteRenderHPBar::DoUpdate() {
    GetTransform().SetRotation(LyingFlat);
}

} // namespace Wallkeep::Presentation
