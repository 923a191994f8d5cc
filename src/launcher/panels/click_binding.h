#pragma once

#include <string>

#include "base/subscription.h"
#include "platform/engine/component.h"

namespace Wallkeep::GameMain {

/// Lets a scene say what a click on this object's button does. Several run in their order:
///
///     {"Type": "GameMain.ClickBinding", "Target": "Canvas/Privacy",
///      "Class": "GameMain.PrivacyBoard", "Method": "OnClickAgree"}
///
/// The method is one that the class lists in the type registry.
class ClickBinding final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<ClickBinding>& fields);

protected:
    void DoCreate() override;
    void DoDestroy() override { _clicks.Reset(); }

private:
    Engine::Ref<Engine::SceneObject> _target;
    std::string _class;
    std::string _method;
    Subscription _clicks;
};

} // namespace Wallkeep::GameMain
