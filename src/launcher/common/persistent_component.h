#pragma once

#include <string>
#include <string_view>

#include "base/process_state.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace Wallkeep::GameMain {

/// Holds the one `T` of a service that is a component and survives scene changes.
template <class T>
class PersistentComponent {
public:
    /// While no live one is held, takes the scene's, or else makes one on a new object.
    static T& Get(std::string_view objectName) {
        Engine::Ref<T>& held = ProcessWide<PersistentComponent>::Get()._component;
        if (!held) {
            T* found = Engine::World::Instance().FindComponent<T>();
            held = found ? found
                         : &Engine::SceneObject::Create(std::string(objectName)).AddComponent<T>();
            held->GetSceneObject().KeepAcrossScenes();
        }
        return *held;
    }

private:
    Engine::Ref<T> _component;
};

} // namespace Wallkeep::GameMain
