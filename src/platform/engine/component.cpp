/*
 * Moves a component through creation, running and destruction. Refresh compares the present state
 * with what was last announced and makes the callbacks in between, so whatever changes that state
 * has to call it afterwards.
 */
#include "platform/engine/component.h"

#include <algorithm>
#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"

namespace Wallkeep::Engine {

Transform& Component::GetTransform() const {
    return _sceneObject->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    Refresh();
}

void Component::Refresh() {
    // Asked again after DoCreate, which may itself deactivate the object or destroy the component.
    const auto isAwake = [this] { return _sceneObject->IsActiveInHierarchy() && !_isDestroying; };
    if (_stage == Stage::Dormant && isAwake()) {
        // Set before the callback, so a nested Refresh neither creates twice nor enables too
        // early.
        _stage = Stage::Creating;
        World::Instance()._components.push_back(this);
        Log::Guard([this] { DoCreate(); });
        _stage = Stage::Created;
    }
    const bool shouldRun = _stage == Stage::Created && _isEnabled && isAwake();
    if (std::exchange(_isRunning, shouldRun) != shouldRun) {
        Log::Guard([&] { shouldRun ? DoEnable() : DoDisable(); });
    }
}

void Component::TearDown() {
    if (std::exchange(_isDestroying, true)) {
        return;
    }
    // The destroying flag is already set, so a running component gets its DoDisable before
    // DoDestroy.
    Refresh();
    if (_stage != Stage::Dormant) {
        Log::Guard([this] { DoDestroy(); });
    }
    Expire();

    auto& siblings = _sceneObject->_components;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // The world takes ownership, so the component outlives callbacks of its own that are still on
    // the stack.
    World::Instance()._destroyed.push_back(std::move(*place));
    siblings.erase(place);
}

void Destroy(Component& component) {
    component.TearDown();
}

} // namespace Wallkeep::Engine
