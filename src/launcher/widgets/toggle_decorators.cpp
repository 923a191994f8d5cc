/*
 * Turns a toggle's state into the look of its graphics. The base class subscribes at its start,
 * and each change runs the subclass's `Decorate` before the effect object is switched. Every
 * `Decorate` sets its result outright from `on`, so repeating a state changes nothing.
 */
#include "launcher/widgets/toggle_decorators.h"

#include "launcher/widgets/active_scene_object_helper.h"
#include "platform/engine/scene_template.h"

namespace Wallkeep::GameMain {

using ActiveSceneObjectHelper::SetActiveSelf;

void ToggleDecorator::DescribeFields(FieldTable<ToggleDecorator>& fields) {
    fields.Add("m_Effect", &ToggleDecorator::_effect);
}

Engine::Toggle& ToggleDecorator::GetToggle() const {
    return Require(GetSceneObject().GetComponent<Engine::Toggle>(), "The decorated toggle");
}

void ToggleDecorator::DoStart() {
    Engine::Toggle& toggle = GetToggle();
    _valueChanged = toggle.OnValueChanged.Subscribe(Bind<&ToggleDecorator::OnValueChange>(this));
    // The event reports changes only; without this call the look would not match the toggle until
    // its first change.
    OnValueChange(toggle.IsOn());
}

void ToggleDecorator::OnValueChange(bool on) {
    Decorate(GetToggle(), on);
    SetActiveSelf(_effect.Get(), on);
}

void ToggleEx::Decorate(const Engine::Toggle& toggle, bool on) {
    // The target graphic is dereferenced directly and must be set, whereas `SetActiveSelf` lets
    // the check graphic be missing.
    toggle.TargetGraphic->GetSceneObject().SetActive(!on);
    SetActiveSelf(toggle.CheckGraphic.Get(), on);
}

void ToggleEx2::Decorate(const Engine::Toggle& toggle, bool on) {
    toggle.TargetGraphic->GetSceneObject().SetActive(on);
    SetActiveSelf(toggle.CheckGraphic.Get(), true);
}

void ToggleEx3::Decorate(const Engine::Toggle& toggle, bool on) {
    SetActiveSelf(toggle.CheckGraphic.Get(), on);
}

void ToggleEx4::DescribeFields(FieldTable<ToggleEx4>& fields) {
    // Brings in the base's `m_Effect`, which this table would otherwise lack.
    fields.Base<ToggleDecorator>();
    fields.Add("m_imgCheck", &ToggleEx4::_imgCheck);
}

void ToggleEx4::Decorate(const Engine::Toggle& toggle, bool on) {
    toggle.TargetGraphic->Color = on ? Color::Gray : Color::White;
    _imgCheck->Color = on ? Color::White : Color::Gray;
}

} // namespace Wallkeep::GameMain
