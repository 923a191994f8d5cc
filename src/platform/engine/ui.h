#pragma once

#include <string>

#include "base/event.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/vector2.h"

// The interface's components. They hold what a screen would show; the host, or a test, plays the
// user by calling `Click`.
namespace Wallkeep::Engine {

/// Something that is drawn in one colour.
class Graphic : public Component {
public:
    static void DescribeFields(FieldTable<Graphic>& fields);

    Wallkeep::Color Color = Wallkeep::Color::White;
};

class Image final : public Graphic {};

class Text final : public Graphic {
public:
    static void DescribeFields(FieldTable<Text>& fields);

    std::string Content;
};

/// Decorates the graphic on its object.
class GraphicEffect : public Component {
public:
    static void DescribeFields(FieldTable<GraphicEffect>& fields);

    Color EffectColor = Color::Black;
};

class Shadow final : public GraphicEffect {};
class Outline final : public GraphicEffect {};

/// A bar that is filled from 0 to 1.
class Slider final : public Component {
public:
    static void DescribeFields(FieldTable<Slider>& fields);

    float GetValue() const { return _value; }
    /// Clamps the value; NaN counts as 0.
    void SetValue(float value);

private:
    float _value = 0.0f;
};

/// Something that the user can operate.
class Control : public Component {
public:
    static void DescribeFields(FieldTable<Control>& fields);

    bool IsInteractable = true;
    /// The graphic that shows the control's state.
    Ref<Graphic> TargetGraphic;

protected:
    bool TakesInput() const { return IsInteractable && IsRunning(); }
};

class Button final : public Control {
public:
    /// Ignored while the button is hidden, disabled or not interactable.
    void Click();

    Event<> OnClick;
};

class Toggle final : public Control {
public:
    static void DescribeFields(FieldTable<Toggle>& fields);

    bool IsOn() const { return _isOn; }
    /// Raises `OnValueChanged` on a change.
    void SetOn(bool on);
    /// Switches over. Ignored while the toggle is hidden, disabled or not interactable.
    void Click();

    /// The check mark.
    Ref<Graphic> CheckGraphic;
    Event<bool> OnValueChanged;

private:
    bool _isOn = false;
};

class InputField final : public Control {
public:
    static void DescribeFields(FieldTable<InputField>& fields);

    std::string Content;
};

/// Says how a layout that was made for one resolution is fitted to the screen.
class CanvasScaler final : public Component {
public:
    static void DescribeFields(FieldTable<CanvasScaler>& fields);

    Vector2 ReferenceResolution{800.0f, 600.0f};
    /// 0 matches the screen's width, 1 its height.
    float MatchWidthOrHeight = 0.0f;
};

} // namespace Wallkeep::Engine
