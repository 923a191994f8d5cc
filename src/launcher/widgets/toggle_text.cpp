/*
 * Paints a label, and optionally its shadow and outline, with one of three colour sets.
 * `OnToggleChange` picks the set and the words for on or off. `OnToggleDisable` runs on every
 * update and either repeats that or applies the disabled colours. Both end in `Paint`, which needs
 * `_text` to be set.
 */
#include "launcher/widgets/toggle_text.h"

#include "launcher/common/i18n.h"
#include "platform/engine/scene_template.h"

namespace Wallkeep::GameMain {

namespace {

// Looks for the effect on the label's own object at each call; a label without one is left as it
// is.
template <class Effect>
void PaintEffect(const Engine::Text& text, Color color) {
    if (auto* effect = text.GetSceneObject().GetComponent<Effect>()) {
        effect->EffectColor = color;
    }
}

} // namespace

void ToggleText::DescribeFields(FieldTable<ToggleText>& fields) {
    fields.Add("m_Toggle", &ToggleText::_toggle);
    fields.Add("m_Text", &ToggleText::_text);
    fields.Add("m_CheckColor", &ToggleText::_checkColor);
    fields.Add("m_CheckShadowColor", &ToggleText::_checkShadowColor);
    fields.Add("m_CheckOutlineColor", &ToggleText::_checkOutlineColor);
    fields.Add("m_UncheckColor", &ToggleText::_uncheckColor);
    fields.Add("m_UncheckShadowColor", &ToggleText::_uncheckShadowColor);
    fields.Add("m_UncheckOutlineColor", &ToggleText::_uncheckOutlineColor);
    fields.Add("m_DisabledColor", &ToggleText::_disabledColor);
    fields.Add("m_DisabledShadowColor", &ToggleText::_disabledShadowColor);
    fields.Add("m_DisabledOutlineColor", &ToggleText::_disabledOutlineColor);
    fields.Add("m_checkText", &ToggleText::_checkText);
    fields.Add("m_UncheckText", &ToggleText::_uncheckText);
    // This key and the next three fill flags, not values: "DisableColor" feeds `_paintsDisabled`,
    // while "m_DisabledColor" above holds the colour itself.
    fields.Add("ChangeText", &ToggleText::_changesText);
    fields.Add("ShadowColor", &ToggleText::_paintsShadow);
    fields.Add("OutlineColor", &ToggleText::_paintsOutline);
    fields.Add("DisableColor", &ToggleText::_paintsDisabled);
}

void ToggleText::DoEnable() {
    _valueChanged = _toggle->OnValueChanged.Subscribe(Bind<&ToggleText::OnToggleChange>(this));
    // Changes made while the component was disabled went unheard, so the present state is applied
    // at once.
    OnToggleChange(_toggle->IsOn());
}

void ToggleText::OnToggleChange(bool on) {
    if (on) {
        Paint(_checkColor, _checkShadowColor, _checkOutlineColor);
    } else {
        Paint(_uncheckColor, _uncheckShadowColor, _uncheckOutlineColor);
    }
    // Updates come through here while the toggle is interactable, so the text is looked up again
    // each time and replaces whatever other code wrote to the label.
    if (_changesText) {
        _text->Content = I18N::Instance().GetText(on ? _checkText : _uncheckText);
    }
}

void ToggleText::OnToggleDisable(bool interactable) {
    if (interactable) {
        // Repainting here is what brings the normal colours back once the toggle becomes
        // interactable again.
        OnToggleChange(_toggle->IsOn());
    } else if (_paintsDisabled) {
        // Only colours change; the words stay those of the last state. Without the flag, the label
        // keeps its last colours too.
        Paint(_disabledColor, _disabledShadowColor, _disabledOutlineColor);
    }
}

void ToggleText::Paint(Color text, Color shadow, Color outline) const {
    _text->Color = text;
    if (_paintsShadow) {
        PaintEffect<Engine::Shadow>(*_text, shadow);
    }
    if (_paintsOutline) {
        PaintEffect<Engine::Outline>(*_text, outline);
    }
}

} // namespace Wallkeep::GameMain
