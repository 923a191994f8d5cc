#pragma once

#include "platform/engine/component.h"

namespace Wallkeep::AppCore {

/// Marks a component class that `GameDefine::EntityComponents` may name.
struct EntityComponentAttribute {};

/// A view component that is bound to an entity. It stays on its pooled scene object, and serves one
/// entity after another. Overrides call the base.
template <class T>
class EntityComponent : public Engine::Component {
public:
    /// Null before `Init` and after `Destroy`.
    T* GetEntity() const { return _entity; }

    virtual void Init(T& entity) { _entity = &entity; }
    /// Lets go of the entity. The component itself lives on.
    virtual void Destroy() { _entity = nullptr; }

private:
    T* _entity = nullptr;
};

} // namespace Wallkeep::AppCore
