#pragma once

#include "platform/engine/fwd.h"

/// Shows and hides trees of scene objects. A null or destroyed object is left alone.
namespace Wallkeep::GameMain::ActiveSceneObjectHelper {

/// With `compatibilityMode`, an object whose children are all inactive activates them the same way.
void Activate(Engine::Transform& transform, bool compatibilityMode);
void Deactivate(Engine::Transform& transform);

/// Sets the object's own switch and no other.
void SetActiveSelf(Engine::SceneObject* object, bool state);
void SetActiveSelf(Engine::Component* component, bool state);

/// `Activate` in compatibility mode, or `Deactivate`.
void SetActive(Engine::SceneObject* object, bool active);
void SetActive(Engine::Component* component, bool active);

} // namespace Wallkeep::GameMain::ActiveSceneObjectHelper
