#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace Wallkeep::Engine {

/// A node of the scene: a name, a transform and components. The engine owns it, and it lives until
/// it or an ancestor is destroyed. Main thread only. `SceneTemplate` loads and copies whole trees.
class SceneObject final : public Object {
public:
    static constexpr int LayerCount = 32;

    /// An empty, active object at its parent's origin.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// A layer mask has the bit `1 << layer`.
    int GetLayer() const { return _layer; }
    void SetLayer(int layer);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    /// The object's own switch.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);
    /// Whether the object and all its ancestors are active. Nothing in a template ever is.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

    /// Spares the object in a scene change, provided that it is a root by then.
    void KeepAcrossScenes() { _isKeptAcrossScenes = true; }
    bool IsKeptAcrossScenes() const { return _isKeptAcrossScenes; }

    /// On an active object, the component's `DoCreate` and `DoEnable` run before this returns.
    template <class T>
    T& AddComponent() {
        Component::Class type{
            .Create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }};
        if constexpr (DescribedRecord<T>) {
            type.Fields = &RecordOf<T>();
        }
        return static_cast<T&>(AddComponent(type));
    }
    /// Throws `InvalidCastException` for a class that is not registered as a component.
    Component& AddComponent(const TypeInfo& type);

    /// The first component that is a `T`, which may be an interface; else null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    Component* GetComponent(const TypeInfo& type) const;

    /// Searches this object, then its descendants, depth first. Inactive descendants are left out
    /// unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* match = nullptr;
        VisitComponents(includeInactive, [&](Component& component) {
            match = dynamic_cast<T*>(&component);
            return match == nullptr;
        });
        return match;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        VisitComponents(includeInactive, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) {
                matches.push_back(match);
            }
            return true;
        });
        return matches;
    }

    /// Searches this object, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* step = &_transform; step; step = step->GetParent()) {
            if (T* match = step->GetSceneObject().GetComponent<T>()) {
                return match;
            }
        }
        return nullptr;
    }

private:
    friend Component;
    friend Transform;
    friend class SceneTemplate;
    friend class World;
    friend void Destroy(SceneObject& object);

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    Component& AddComponent(const Component::Class& type);
    /// Stops, and answers false, when `visit` does.
    bool VisitComponents(bool includeInactive, FunctionRef<bool(Component&)> visit) const;
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& affected);
    void TearDown();
    /// Ends the object and its components without any callback.
    void Abandon();

    std::string _name;
    Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    std::list<std::unique_ptr<SceneObject>>::iterator _placeInWorld;
    int _layer = 0;
    bool _isActive = true;
    bool _isActiveInHierarchy = false;
    bool _isTemplate = false;
    bool _isKeptAcrossScenes = false;
    bool _isDestroying = false;
};

/// Deactivates the object's tree, then destroys its components, its children and itself, now.
/// Doing so again changes nothing.
void Destroy(SceneObject& object);

} // namespace Wallkeep::Engine
