#pragma once

#include <list>
#include <memory>
#include <string_view>
#include <vector>

#include "base/function_ref.h"
#include "base/process_state.h"
#include "platform/engine/fwd.h"

namespace Wallkeep::Engine {

/// Owns every scene object, templates included. Main thread only. When the process ends, objects
/// are freed without their callbacks; `FrameLoop::Quit` is the orderly way out.
class World {
public:
    static World& Instance() { return ProcessWide<World>::Get(); }

    ~World();

    /// The oldest active scene object of that name, or null.
    SceneObject* Find(std::string_view name) const;

    /// The oldest component of class `T` on an active scene object, or null.
    template <class T>
    T* FindComponent() const {
        return dynamic_cast<T*>(
            FindComponent([](Component& component) { return dynamic_cast<T*>(&component); }));
    }

    /// The roots of the scene, oldest first. Templates are not among them.
    std::vector<SceneObject*> GetRoots() const;
    /// Live scene objects, templates included.
    std::size_t GetObjectCount() const { return _objects.size(); }

    /// What a scene change does: destroys every root that is not kept across scenes.
    void UnloadScene();

    /// Has every running component draw its debugging aids.
    void DrawGizmos();

private:
    friend ProcessWide<World>;
    friend class FrameLoop;
    friend Component;
    friend SceneObject;

    World();

    Component* FindComponent(FunctionRef<bool(Component&)> matches) const;

    template <class Visit>
    void ForEachComponent(Visit visit);

    void StartComponents();
    void UpdateComponents();
    void LateUpdateComponents();
    void AnnounceFocus(bool focused);
    void AnnounceQuit();
    void DestroyAll();
    void FreeDestroyed();

    std::list<std::unique_ptr<SceneObject>> _objects;
    /// The components that have been created, in that order, which is the order of their callbacks.
    std::vector<Component*> _components;
    /// Destroyed in this frame, and still readable.
    std::vector<std::unique_ptr<Object>> _destroyed;
};

} // namespace Wallkeep::Engine
