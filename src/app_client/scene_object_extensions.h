/*
 * Gives an object's component of a type and adds one only when there is none, so repeated calls
 * share one component.
 */
#pragma once

#include "platform/engine/scene_object.h"

namespace Wallkeep::AppClient {

template <class T>
T& GetOrAddComponent(Engine::SceneObject& object) {
    T* existing = object.GetComponent<T>();
    return existing ? *existing : object.AddComponent<T>();
}

inline Engine::Component& GetOrAddComponent(Engine::SceneObject& object, const TypeInfo& type) {
    Engine::Component* existing = object.GetComponent(type);
    return existing ? *existing : object.AddComponent(type);
}

} // namespace Wallkeep::AppClient
