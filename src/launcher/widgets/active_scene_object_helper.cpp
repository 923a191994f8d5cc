/*
 * Switches scene objects on and off, filtering out null and destroyed ones before anything is read
 * from them. Both `SetActive` overloads end in the transform functions, and `Activate` calls back
 * into `SetActive` for children, so showing can run down a tree while hiding flips a single
 * switch. `SetActiveSelf` stays out of that recursion.
 */
#include "launcher/widgets/active_scene_object_helper.h"

#include <algorithm>

#include "platform/engine/scene_object.h"

namespace Wallkeep::GameMain::ActiveSceneObjectHelper {

namespace {

bool IsPresent(const Engine::Object* object) {
    return object && !object->IsDestroyed();
}

bool IsActive(const Engine::Transform* transform) {
    return transform->GetSceneObject().IsActive();
}

} // namespace

void Activate(Engine::Transform& transform, bool compatibilityMode) {
    transform.GetSceneObject().SetActive(true);
    if (!compatibilityMode) {
        return;
    }
    const auto children = transform.GetChildren();
    // One active child is enough to leave all of them as they are: (on, off) stays, while (off,
    // off) turns both on. A childless object passes the test as well, but the loop has nothing to
    // visit, which ends the recursion.
    if (std::ranges::none_of(children, IsActive)) {
        for (Engine::Transform* child : children) {
            SetActive(&child->GetSceneObject(), true);
        }
    }
}

void Deactivate(Engine::Transform& transform) {
    transform.GetSceneObject().SetActive(false);
}

void SetActiveSelf(Engine::SceneObject* object, bool state) {
    if (IsPresent(object)) {
        object->SetActive(state);
    }
}

void SetActiveSelf(Engine::Component* component, bool state) {
    if (IsPresent(component)) {
        SetActiveSelf(&component->GetSceneObject(), state);
    }
}

void SetActive(Engine::SceneObject* object, bool active) {
    if (IsPresent(object)) {
        active ? Activate(object->GetTransform(), true) : Deactivate(object->GetTransform());
    }
}

void SetActive(Engine::Component* component, bool active) {
    if (IsPresent(component)) {
        SetActive(&component->GetSceneObject(), active);
    }
}

} // namespace Wallkeep::GameMain::ActiveSceneObjectHelper
