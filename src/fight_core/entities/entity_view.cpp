/*
 * Builds, swaps and gives back the pooled scene objects that show an entity. `CreateView`
 * allocates the root object and then loads the template under it, and `FreeView` undoes this in
 * reverse. While a template is held, the view watches the pool, so that it lets go when someone
 * else frees the object. A define can instead have the template leave the root and free itself, in
 * which case the view only drops its reference.
 */
#include "fight_core/entities/entity_view.h"

#include "app_client/auto_free_resource.h"
#include "app_client/scene_object_extensions.h"
#include "app_client/scene_object_pool.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/entities/entity_component_manager.h"
#include "fight_core/entities/game_define.h"

namespace Wallkeep::AppCore {

namespace SceneObjectPool = AppClient::SceneObjectPool;

namespace {

/// The pool keeps empty objects and assets under one set of names, so a root object named like its
/// template would take that asset's place, and nothing would be shown.
SceneObject* AllocateRoot(const GameDefine& define, Transform* parent, bool active) {
    // A define and a template both called `Bomb` give a root object called `Bomb (Root)`.
    if (define.Name == define.EntityTemplate) {
        return SceneObjectPool::Allocate(define.Name + " (Root)", parent, false, active);
    }
    return SceneObjectPool::Allocate(define.Name, parent, false, active);
}

} // namespace

Transform* EntityView::GetTransform() const {
    SceneObject* root = GetSceneObject();
    return root ? &root->GetTransform() : nullptr;
}

void EntityView::CreateView(Transform* parent, bool active) {
    const GameDefine& define = GetGameDefine();
    const bool hasTemplate = !define.EntityTemplate.empty();
    _parent = parent;
    // With neither a template nor components there is no root object, so `GetTransform` gives null
    // and `AttachComponents` does nothing.
    _sceneObject = hasTemplate || !define.EntityComponents.empty()
                       ? AllocateRoot(define, parent, active)
                       : nullptr;
    // Drops any earlier reference and its watch, so that the `FreeTemplate` inside `LoadTemplate`
    // finds nothing to give back.
    SetTemplate(nullptr);
    if (hasTemplate) {
        LoadTemplate(define.EntityTemplate);
    }
}

void EntityView::FreeView() {
    // The template goes first, since it normally hangs under the root object.
    FreeTemplate();
    FreeSceneObject();
    _parent = nullptr;
}

void EntityView::AttachComponents(FunctionRef<void(Engine::Component&)> attached) {
    for (const std::string& name : GetGameDefine().EntityComponents) {
        const TypeInfo* type = EntityComponentManager::Instance().GetTypeByFullName(name);
        if (type && _sceneObject) {
            attached(AppClient::GetOrAddComponent(*_sceneObject, *type));
        }
    }
}

bool EntityView::LoadTemplate(std::string_view templateRes) {
    const GameDefine& define = GetGameDefine();
    // Raised while the old template is still held. The matching call after the change comes only
    // when a new one has been set, so a load that returns false raises just this one.
    RaiseBeforeTemplateChanged();
    FreeTemplate();
    // Tested after the old template has been freed, so a skipped load leaves the entity without
    // any.
    if (FightCoreHelper::Instance().IsSimulator && !define.CreateTemplateInSimulator) {
        return false;
    }
    SceneObject* object = SceneObjectPool::AllocateAsync(templateRes, GetTransform(), true);
    if (!object) {
        return false;
    }

    SetTemplate(object);
    Transform& transform = object->GetTransform();
    transform.SetLocalPosition(Vector3::Zero);
    transform.SetLocalScale(_templateScale);
    transform.SetLocalEulerAngles(define.TemplateRotation);
    // Must follow the placement above: position, scale and rotation are set relative to the root
    // object, and the move to another parent then keeps the resulting world pose.
    if (define.UseAutoFreeResource) {
        LetTemplateFreeItself(*object);
    }
    RaiseAfterTemplateChanged();
    return true;
}

void EntityView::LetTemplateFreeItself(SceneObject& object) {
    if (const Transform* root = GetTransform()) {
        // Makes the template a sibling of the root object, so that it can outlast the root.
        object.GetTransform().SetParentKeepingWorld(root->GetParent());
    }
    // The pool has started the component of a placeholder that carries one already.
    const GameDefine& define = GetGameDefine();
    if (define.AutoFreeWaitSeconds > 0.0f && !object.GetComponent<AppClient::AutoFreeResource>()) {
        auto& autoFree = object.AddComponent<AppClient::AutoFreeResource>();
        autoFree.WaitSeconds = define.AutoFreeWaitSeconds;
        autoFree.Init(define.EntityTemplate);
    }
}

void EntityView::SetTemplate(SceneObject* object) {
    const Ref<SceneObject> next = object;
    if (next == _template) {
        return;
    }
    // Moves the watch from the old object to the new one, so that only the current template is
    // watched.
    const auto watch = Bind<&EntityView::SceneObjectBeforeFree>(this);
    SceneObjectPool::UnwatchBeforeFree(_template, watch);
    _template = next;
    SceneObjectPool::WatchBeforeFree(_template, watch);
}

void EntityView::SceneObjectBeforeFree(SceneObject& object, const std::string& /*resName*/) {
    if (&object == GetTemplate()) {
        // Cleared before the hook runs, so an override of `DoTemplateFree` already sees no
        // template.
        SetTemplate(nullptr);
        DoTemplateFree();
    }
}

void EntityView::FreeTemplate() {
    SceneObject* object = GetTemplate();
    // Letting go first also ends the watch. Otherwise the view's own `GiveBack` could be taken for
    // a release by someone else and call `DoTemplateFree`.
    SetTemplate(nullptr);
    if (object && !GetGameDefine().UseAutoFreeResource) {
        GiveBack(*object);
    }
}

void EntityView::FreeSceneObject() {
    if (SceneObject* object = GetSceneObject()) {
        GiveBack(*object);
    }
    _sceneObject = nullptr;
}

void EntityView::GiveBack(SceneObject& object) const {
    const float delay = GetGameDefine().DelayFreeSeconds;
    // A delay of 0.5 returns the object after 500 ms; 0 or less returns it at once.
    if (delay > 0.0f) {
        SceneObjectPool::DelayFree(&object, SecondsToMilliseconds(delay));
    } else {
        SceneObjectPool::Free(&object);
    }
}

} // namespace Wallkeep::AppCore
