#pragma once

#include "platform/engine/renderer.h"

namespace Wallkeep::Presentation {

/// A health bar whose fill is a stretched sprite. It lies flat, however its monster turns. A value
/// or a maximum of 0 or less is kept as given, and shown as an empty bar.
class SpriteRenderHPBar final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<SpriteRenderHPBar>& fields);

    float GetMaxValue() const { return _maxValue; }
    void SetMaxValue(float maxValue);
    float GetValue() const { return _value; }
    void SetValue(float value);

    /// Has no effect: the bar's length is its template's.
    void SetSize(float /*x*/, float /*y*/) {}

protected:
    void DoUpdate() override;

private:
    void UpdateWidth();

    Engine::Ref<Engine::SpriteRenderer> _spriteRender;
    float _maxWidth = 0.0f;

    float _maxValue = 1.0f;
    float _value = 0.0f;
};

} // namespace Wallkeep::Presentation
