#pragma once

#include <memory>

#include "base/record.h"
#include "platform/engine/fwd.h"
#include "platform/engine/object.h"

namespace Wallkeep {
class TypeInfo;
}

namespace Wallkeep::Engine {

/// A piece of state or behaviour on a scene object, made by `SceneObject::AddComponent`.
///
/// What a template can set, and what a copy inherits, are the fields that the class lists in its
/// `DescribeFields`; everything else starts afresh. The scene object is not yet known in the
/// constructor. A callback may destroy anything, its own component too, and what it throws is
/// logged.
class Component : public Object {
public:
    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between `DoEnable` and `DoDisable`.
    bool IsRunning() const { return _isRunning; }

protected:
    /// Once, as soon as the object is active, even if the component is disabled.
    virtual void DoCreate() {}
    virtual void DoEnable() {}
    /// Once, at the beginning of the first frame in which the component runs.
    virtual void DoStart() {}
    virtual void DoUpdate() {}
    /// After every `DoUpdate` of the frame.
    virtual void DoLateUpdate() {}
    virtual void DoDisable() {}
    /// Only for a component that has had its `DoCreate`.
    virtual void DoDestroy() {}
    virtual void DoFocusChanged(bool /*focused*/) {}
    virtual void DoQuit() {}
    virtual void DoDrawGizmos() {}

private:
    friend SceneObject;
    friend class SceneTemplate;
    friend class World;
    friend void Destroy(Component& component);

    enum class Stage : unsigned char { Dormant, Creating, Created };

    /// How to make another of the class: `Registered` is set, or else `Create` is.
    struct Class {
        const TypeInfo* Registered = nullptr;
        std::unique_ptr<Component> (*Create)() = nullptr;
        const RecordInfo* Fields = nullptr;
    };

    /// Makes the callbacks that the present state calls for.
    void Refresh();
    void TearDown();

    SceneObject* _sceneObject = nullptr;
    Class _class;
    Stage _stage = Stage::Dormant;
    bool _isEnabled = true;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _isDestroying = false;
};

/// Disables the component, runs its `DoDestroy` and takes it off its object. Once only.
void Destroy(Component& component);

} // namespace Wallkeep::Engine
