#pragma once

#include <string>
#include <string_view>

#include "base/function_ref.h"
#include "fight_core/fwd.h"
#include "platform/engine/scene_object.h"

namespace Wallkeep::AppCore {

/// The scene objects of a `GameEntity`: an empty root object, and the visual template under it.
/// Both come from the scene-object pool. The simulation depends on neither, and each getter gives
/// null for what the entity lacks or the engine has destroyed.
class EntityView {
public:
    Transform* GetParent() const { return _parent.Get(); }
    SceneObject* GetSceneObject() const { return _sceneObject.Get(); }
    /// The root object's.
    Transform* GetTransform() const;
    /// A placeholder, which the pool fills when the resource has loaded.
    SceneObject* GetTemplate() const { return _template.Get(); }

    /// What a template is scaled to when it loads.
    Vector3 GetTemplateScale() const { return _templateScale; }
    void SetTemplateScale(Vector3 scale) { _templateScale = scale; }

    /// Replaces the template, and tells whether there is one now. The simulator loads only those
    /// whose define insists.
    virtual bool LoadTemplate(std::string_view templateRes);

protected:
    EntityView() = default;
    ~EntityView() = default;

    /// The entity frees the object at its end.
    void SetSceneObject(SceneObject* object) { _sceneObject = object; }
    /// The entity frees the object at its end, unless someone else has done so before.
    void SetTemplate(SceneObject* object);

    /// Someone else has given the template back to the pool, and the entity has let go of it.
    virtual void DoTemplateFree() {}

    void CreateView(Transform* parent, bool active);
    void FreeView();
    /// Gets or adds each component that the define names and the manager knows, in order.
    void AttachComponents(FunctionRef<void(Engine::Component&)> attached);

private:
    virtual const GameDefine& GetGameDefine() const = 0;
    virtual void RaiseBeforeTemplateChanged() = 0;
    virtual void RaiseAfterTemplateChanged() = 0;

    void LetTemplateFreeItself(SceneObject& object);
    void FreeTemplate();
    void FreeSceneObject();
    void GiveBack(SceneObject& object) const;
    void SceneObjectBeforeFree(SceneObject& object, const std::string& resName);

    Ref<Transform> _parent;
    Ref<SceneObject> _sceneObject;
    Ref<SceneObject> _template;
    Vector3 _templateScale = Vector3::One;
};

} // namespace Wallkeep::AppCore
