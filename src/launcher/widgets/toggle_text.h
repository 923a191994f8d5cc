/*
 * Declares a label component that follows its toggle in two ways: by the change event while
 * enabled, and by a check on every update.
 */
#pragma once

#include <string>

#include "platform/engine/ui.h"

namespace Wallkeep::GameMain {

/// Colours and words a label after a toggle's state: on, off or not interactable.
class ToggleText final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<ToggleText>& fields);

    void OnToggleChange(bool on);
    // The argument is the toggle's interactable state, so true means that it is not disabled.
    void OnToggleDisable(bool interactable);

protected:
    void DoEnable() override;
    void DoDisable() override { _valueChanged.Reset(); }
    // Polled, because the event subscribed to in `DoEnable` carries only on and off.
    void DoUpdate() override { OnToggleDisable(_toggle->IsInteractable); }

private:
    void Paint(Color text, Color shadow, Color outline) const;

    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Engine::Text> _text;
    Color _checkColor;
    // Shadow colours take effect only with `_paintsShadow`, and outline colours only with
    // `_paintsOutline`.
    Color _checkShadowColor;
    Color _checkOutlineColor;
    Color _uncheckColor;
    Color _uncheckShadowColor;
    Color _uncheckOutlineColor;
    Color _disabledColor;
    Color _disabledShadowColor;
    Color _disabledOutlineColor;
    /// Keys of `I18N`.
    std::string _checkText;
    std::string _uncheckText;
    // With all four flags left off, only the label's text colour changes.
    bool _changesText = false;
    bool _paintsShadow = false;
    bool _paintsOutline = false;
    bool _paintsDisabled = false;

    Subscription _valueChanged;
};

} // namespace Wallkeep::GameMain
