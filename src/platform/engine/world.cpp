#include "platform/engine/world.h"

#include <utility>

#include "platform/engine/gizmos.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"

namespace Wallkeep::Engine {

World::World() = default;

World::~World() {
    // No destructor may find a neighbour that is half gone.
    for (const auto& object : _objects) {
        object->Abandon();
    }
}

SceneObject* World::Find(std::string_view name) const {
    for (const auto& object : _objects) {
        if (object->IsActiveInHierarchy() && object->GetName() == name) {
            return object.get();
        }
    }
    return nullptr;
}

Component* World::FindComponent(FunctionRef<bool(Component&)> matches) const {
    for (Component* component : _components) {
        if (!component->IsDestroyed() && component->GetSceneObject().IsActiveInHierarchy() &&
            matches(*component)) {
            return component;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> World::GetRoots() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : _objects) {
        if (!object->GetTransform().GetParent() && !object->_isTemplate) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

void World::UnloadScene() {
    for (SceneObject* root : GetRoots()) {
        if (!root->IsKeptAcrossScenes()) {
            Destroy(*root);
        }
    }
}

template <class Visit>
void World::ForEachComponent(Visit visit) {
    // By index: a callback may create components.
    for (std::size_t i = 0; i < _components.size(); ++i) {
        Log::Guard([&] { visit(*_components[i]); });
    }
}

void World::DrawGizmos() {
    Gizmos::Instance().Clear();
    ForEachComponent([](Component& component) {
        if (component.IsRunning()) {
            component.DoDrawGizmos();
        }
    });
}

void World::StartComponents() {
    ForEachComponent([](Component& component) {
        if (component.IsRunning() && !std::exchange(component._hasStarted, true)) {
            component.DoStart();
        }
    });
}

void World::UpdateComponents() {
    ForEachComponent([](Component& component) {
        if (component.IsRunning() && component._hasStarted) {
            component.DoUpdate();
        }
    });
}

void World::LateUpdateComponents() {
    ForEachComponent([](Component& component) {
        if (component.IsRunning() && component._hasStarted) {
            component.DoLateUpdate();
        }
    });
}

void World::AnnounceFocus(bool focused) {
    ForEachComponent([focused](Component& component) {
        if (component.IsRunning()) {
            component.DoFocusChanged(focused);
        }
    });
}

void World::AnnounceQuit() {
    ForEachComponent([](Component& component) {
        if (component.IsRunning()) {
            component.DoQuit();
        }
    });
}

void World::DestroyAll() {
    for (SceneObject* root : GetRoots()) {
        Destroy(*root);
    }
}

void World::FreeDestroyed() {
    if (_destroyed.empty()) {
        return;
    }
    std::erase_if(_components, [](const Component* component) { return component->IsDestroyed(); });
    // What a destructor destroys in turn waits for the next frame.
    const auto freed = std::exchange(_destroyed, {});
}

} // namespace Wallkeep::Engine
