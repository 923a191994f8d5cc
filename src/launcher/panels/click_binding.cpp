#include "launcher/panels/click_binding.h"

#include <algorithm>

#include "base/exception.h"
#include "base/type_registry.h"
#include "platform/engine/scene_template.h"
#include "platform/engine/ui.h"

namespace Wallkeep::GameMain {

void ClickBinding::DescribeFields(FieldTable<ClickBinding>& fields) {
    fields.Add("Target", &ClickBinding::_target);
    fields.Add("Class", &ClickBinding::_class);
    fields.Add("Method", &ClickBinding::_method);
}

void ClickBinding::DoCreate() {
    const TypeInfo& type = Require(TypeRegistry::Instance().Find(_class), _class);
    const auto method = std::ranges::find(type.GetOwnMethods(), _method, &MethodInfo::Name);
    if (method == type.GetOwnMethods().end()) {
        throw KeyNotFoundException(_class + " lists no method " + _method + ".");
    }
    Component& component = Require(_target->GetComponent(type), _class);
    const TypeInfo& exactType = TypeRegistry::Instance().Get(typeid(component));
    void* const object = exactType.Cast(dynamic_cast<void*>(&component), type.GetId());
    const Engine::Ref<Component> receiver = &component;

    Engine::Button& button = Require(GetSceneObject().GetComponent<Engine::Button>(), "The button");
    _clicks = button.OnClick.Subscribe([receiver, object, invoke = method->Invoke] {
        if (receiver) {
            invoke(object);
        }
    });
}

} // namespace Wallkeep::GameMain
