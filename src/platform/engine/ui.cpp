#include "platform/engine/ui.h"

#include <algorithm>
#include <utility>

#include "platform/engine/scene_template.h"

namespace Wallkeep::Engine {

void Graphic::DescribeFields(FieldTable<Graphic>& fields) {
    WALLKEEP_FIELD(fields, Color);
}

void Text::DescribeFields(FieldTable<Text>& fields) {
    fields.Base<Graphic>();
    WALLKEEP_FIELD(fields, Content);
}

void GraphicEffect::DescribeFields(FieldTable<GraphicEffect>& fields) {
    WALLKEEP_FIELD(fields, EffectColor);
}

void Slider::DescribeFields(FieldTable<Slider>& fields) {
    WALLKEEP_PROPERTY(fields, Value);
}

void Slider::SetValue(float value) {
    _value = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

void Control::DescribeFields(FieldTable<Control>& fields) {
    WALLKEEP_FIELD(fields, IsInteractable);
    WALLKEEP_FIELD(fields, TargetGraphic);
}

void Button::Click() {
    if (TakesInput()) {
        OnClick();
    }
}

void Toggle::DescribeFields(FieldTable<Toggle>& fields) {
    fields.Base<Control>();
    WALLKEEP_FIELD(fields, CheckGraphic);
    fields.Add("IsOn", &Toggle::_isOn);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(_isOn, on) != on) {
        OnValueChanged(on);
    }
}

void Toggle::Click() {
    if (TakesInput()) {
        SetOn(!_isOn);
    }
}

void InputField::DescribeFields(FieldTable<InputField>& fields) {
    fields.Base<Control>();
    WALLKEEP_FIELD(fields, Content);
}

void CanvasScaler::DescribeFields(FieldTable<CanvasScaler>& fields) {
    WALLKEEP_FIELD(fields, ReferenceResolution);
    WALLKEEP_FIELD(fields, MatchWidthOrHeight);
}

} // namespace Wallkeep::Engine
