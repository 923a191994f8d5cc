/*
 * Creates the nodes of the scene tree, works out which are active, searches their components and
 * destroys them. The world's list owns the objects, and each keeps its place there so that it can
 * take itself out. A change of activity first settles the flags of the whole tree and then
 * refreshes the affected components. Destruction goes through the same step, so components are
 * switched off before they are torn down.
 */
#include "platform/engine/scene_object.h"

#include <utility>

#include "base/exception.h"
#include "base/type_registry.h"
#include "platform/engine/world.h"

namespace Wallkeep::Engine {

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<SceneObject> owned(new SceneObject(std::move(name)));
    SceneObject& object = *owned;
    object._transform.SetParent(parent);
    auto& objects = World::Instance()._objects;
    // A list iterator stays valid while other objects come and go, so `TearDown` needs no search.
    object._placeInWorld = objects.insert(objects.end(), std::move(owned));
    return object;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) {
        ThrowOutOfRange(layer, LayerCount);
    }
    _layer = layer;
}

void SceneObject::SetActive(bool active) {
    _isActive = active;
    RefreshActive();
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    return AddComponent(Component::Class{.Registered = &type, .Fields = type.GetRecord()});
}

Component& SceneObject::AddComponent(const Component::Class& type) {
    if (_isDestroying) {
        throw ObjectDisposedException("The scene object " + _name + " has been destroyed.");
    }
    Component& component = *_components.emplace_back(
        type.Registered ? type.Registered->Create<Component>() : type.Create());
    // Owner and class must be set before `Refresh`, which may run the component's callbacks.
    component._sceneObject = this;
    component._class = type;
    component.Refresh();
    return component;
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& owned : _components) {
        Component& component = *owned;
        const TypeInfo* actual = TypeRegistry::Instance().Find(typeid(component));
        // The exact comparison also finds a class that is not registered; base classes need the
        // registry.
        if (typeid(component) == type.GetId() || (actual && actual->Is(type.GetId()))) {
            return &component;
        }
    }
    return nullptr;
}

bool SceneObject::VisitComponents(bool includeInactive, FunctionRef<bool(Component&)> visit) const {
    for (const auto& component : _components) {
        if (!visit(*component)) {
            return false;
        }
    }
    for (Transform* child = _transform.GetFirstChild(); child; child = child->GetNextSibling()) {
        const SceneObject& object = child->GetSceneObject();
        // Tests the child's own switch, not its state in the hierarchy, so a search inside a
        // template still finds components.
        if ((includeInactive || object._isActive) &&
            !object.VisitComponents(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

void SceneObject::RefreshActive() {
    // The whole tree changes state before the first callback, which may rearrange it.
    std::vector<Component*> affected;
    PropagateActive(affected);
    for (Component* component : affected) {
        component->Refresh();
    }
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
    const Transform* parent = _transform.GetParent();
    const bool active = _isActive && !_isTemplate && !_isDestroying &&
                        (!parent || parent->GetSceneObject()._isActiveInHierarchy);
    // Descendants depend on this flag alone, so when it stays the same the walk can stop here.
    if (std::exchange(_isActiveInHierarchy, active) == active) {
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (Transform* child = _transform.GetFirstChild(); child; child = child->GetNextSibling()) {
        child->GetSceneObject().PropagateActive(affected);
    }
}

void SceneObject::TearDown() {
    // Set before any callback, so a nested call returns at once, and from here on the object
    // counts as inactive and takes no new components.
    if (std::exchange(_isDestroying, true)) {
        return;
    }
    RefreshActive();

    // A copy, since a component's tear-down may change the list.
    std::vector<Component*> components;
    for (const auto& component : _components) {
        components.push_back(component.get());
    }
    for (Component* component : components) {
        component->TearDown();
    }
    while (Transform* child = _transform.GetFirstChild()) {
        child->GetSceneObject().TearDown();
        // A child whose own tear-down led here is still linked.
        child->Unlink();
    }

    _transform.Unlink();
    _transform.Expire();
    Expire();
    World& world = World::Instance();
    // Moved rather than freed, since this function is still running on the object.
    world._destroyed.push_back(std::move(*_placeInWorld));
    world._objects.erase(_placeInWorld);
}

// Leaves the children and the world's list alone; the caller has to see to those.
void SceneObject::Abandon() {
    _isDestroying = true;
    for (const auto& component : _components) {
        component->_isDestroying = true;
        component->Expire();
    }
    _transform.Expire();
    Expire();
}

void Destroy(SceneObject& object) {
    object.TearDown();
}

} // namespace Wallkeep::Engine
