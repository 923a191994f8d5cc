#pragma once

#include "platform/engine/ui.h"

namespace Wallkeep::GameMain {

/// From its start on, keeps the look of the toggle on its object in step with the toggle's state.
/// An optional effect object shows while the toggle is on.
class ToggleDecorator : public Engine::Component {
public:
    static void DescribeFields(FieldTable<ToggleDecorator>& fields);

    void OnValueChange(bool on);

protected:
    void DoStart() override;
    void DoDestroy() override { _valueChanged.Reset(); }

    virtual void Decorate(const Engine::Toggle& toggle, bool on) = 0;

private:
    Engine::Toggle& GetToggle() const;

    Engine::Ref<Engine::SceneObject> _effect;
    Subscription _valueChanged;
};

/// Shows the check mark in place of the target graphic.
class ToggleEx final : public ToggleDecorator {
protected:
    void Decorate(const Engine::Toggle& toggle, bool on) override;
};

/// Always shows the check mark, and the target graphic while on.
class ToggleEx2 final : public ToggleDecorator {
protected:
    void Decorate(const Engine::Toggle& toggle, bool on) override;
};

/// Shows the check mark while on.
class ToggleEx3 final : public ToggleDecorator {
protected:
    void Decorate(const Engine::Toggle& toggle, bool on) override;
};

/// Dims the target graphic while on, and a check image while off.
class ToggleEx4 final : public ToggleDecorator {
public:
    static void DescribeFields(FieldTable<ToggleEx4>& fields);

protected:
    void Decorate(const Engine::Toggle& toggle, bool on) override;

private:
    Engine::Ref<Engine::Image> _imgCheck;
};

} // namespace Wallkeep::GameMain
