/*
 * Builds, resizes and tears down what a dart shows: its root object, its template, an optional ray
 * effect and an optional link. The dart's life supplies the start position and the radius, and
 * sizes are derived from the diameter, which is twice that radius. Pieces that may be absent are
 * tested for null before use, so a resize also works while only some of them exist.
 */
#include <utility>

#include "app_client/scene_object_extensions.h"
#include "app_client/scene_object_pool.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/play_effect_manager.h"
#include "fight_core/darts/dart.h"
#include "fight_core/darts/dart_update.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/links/link.h"

namespace Wallkeep::AppCore {

namespace SceneObjectPool = AppClient::SceneObjectPool;

bool Dart::LoadTemplate(std::string_view templateRes) {
    IPlayEffectManager& effects = PlayEffectManagerHelper::GetPlayEffectManager();
    // The play check comes first, so a refused effect loads nothing, and a reference is added only
    // after the load has succeeded.
    if (!effects.CanPlay(templateRes, PlayEffectType::DartEffect) ||
        !GameEntity::LoadTemplate(templateRes)) {
        return false;
    }
    if (SceneObject* loaded = GetTemplate()) {
        effects.AddRef(*loaded, PlayEffectType::DartEffect);
    }
    return true;
}

void Dart::PlaceTemplate() {
    SceneObject* object = GetTemplate();
    if (!object) {
        return;
    }
    const DartDefine& define = GetDefine();
    Transform& transform = object->GetTransform();
    if (const float radiusSpeed = GetRadiusSpeed(); radiusSpeed > 0.0f) {
        // The template gets its final size at once. With a radius of 1, a radius speed of 0.5 and
        // a duration of 4, the final radius is 3, so the template's own scale is multiplied by 6.
        const float finalRadius = radiusSpeed * _life.Duration + _life.Radius;
        transform.SetLocalScale(GetTemplateScale() * (2.0f * finalRadius));
    }
    // Such a template does not follow the root object.
    if (define.UseAutoFreeResource) {
        Vector3 position = _life.StartPos;
        if (define.IsAdjustPrefabCenter) {
            // The radius replaces the start's height and is not added to it.
            position.Y = _life.Radius;
        }
        transform.SetPosition(position);
        if (!define.DisableLookAt) {
            transform.LookAt(GetTracker().GetPosition());
        }
    }
}

void Dart::CreateRayEffect() {
    const std::string& resName = GetDefine().RayEffect;
    if (resName.empty() || FightCoreHelper::Instance().IsSimulator) {
        return;
    }
    SceneObject* effect = SceneObjectPool::AllocateAsync(resName, GetParent(), false);
    if (!effect) {
        return;
    }
    _view.RayEffect = effect;
    effect->GetTransform().SetPosition(_life.StartPos);
    ResizeRayEffect();
    // LookAt aims from where the object stands, so the position has to be set before this.
    effect->GetTransform().LookAt(GetTracker().GetPosition());
    effect->SetActive(true);
    _view.RayEffectUpdate = &AppClient::GetOrAddComponent<DartRayEffectUpdate>(*effect);
    _view.RayEffectUpdate->Init(*this);
}

void Dart::CreateLink() {
    const std::string& defineName = GetDefine().Link;
    if (defineName.empty()) {
        return;
    }
    TargetTracker* lineStart = FixedTargetTracker::Create(GetLineStartPos());
    // The link gets a clone as its end, not the dart's own tracker.
    TargetTracker* lineEnd = GetTracker().Clone();
    if (Link* link = GetActor().AddLink(defineName, false, lineStart, lineEnd)) {
        _link = link;
        link->SetWidth(2.0f * _life.Radius);
    }
}

// The define's mode is evaluated at each call, so a link that MoveLink updates keeps up with a
// moving node or fire point. DartStartPos reads the node's present position. A value outside the
// three modes gives the zero vector.
Vector3 Dart::GetLineStartPos() const {
    switch (GetDefine().LinkStartMode) {
        case DartLinkStartMode::DartStartPos:
            return _node.GetPosition();
        case DartLinkStartMode::ActorNodePos:
            return GetActor().GetNode().GetPosition();
        case DartLinkStartMode::ActorFirePoint:
            return GetActor().GetFirePoint();
    }
    return Vector3::Zero;
}

void Dart::MoveLink(Vector3 trackerPosition) {
    if (const Link* link = _link.Get()) {
        // The front tracker is the start and the back one the end, in the order in which
        // CreateLink passes them.
        link->GetTrackers().front()->SetPosition(GetLineStartPos());
        link->GetTrackers().back()->SetPosition(trackerPosition);
    }
}

void Dart::ShowRootObject() {
    const DartDefine& define = GetDefine();
    if (define.IsECSDart && !GetSceneObject()) {
        SetSceneObject(SceneObjectPool::Allocate(define.Name, GetParent(), false, true));
    }
    SceneObject* root = GetSceneObject();
    if (!root) {
        return;
    }
    Transform& transform = root->GetTransform();
    transform.SetPosition(_node.GetPosition());
    if (define.For2D) {
        transform.SetRotation(Quaternion::LookRotation(_node.GetDirection()));
    } else {
        transform.SetForward(_node.GetDirection());
    }
    // With either flag set, the root gets no DartUpdate and is only placed here, once.
    if (!define.UpdatePositionByECS && !define.IsECSDart) {
        _view.Update = &AppClient::GetOrAddComponent<DartUpdate>(*root);
        _view.Update->Init(*this);
    }
    root->SetActive(true);
}

void Dart::ResizeView() {
    const DartDefine& define = GetDefine();
    const float diameter = 2.0f * _life.Radius;
    if (SceneObject* object = GetTemplate()) {
        Transform& transform = object->GetTransform();
        // A growing template that frees itself keeps the final size that it was given at once.
        if (!(define.UseAutoFreeResource && define.RadiusSpeed > 0.0f)) {
            transform.SetLocalScale(GetTemplateScale() * diameter);
        }
        // This is the counterpart, for a template that follows the root, of the height that
        // PlaceTemplate sets. A radius of 1.5 puts the local Y at 1.5, while X and Z keep their
        // values.
        if (!define.UseAutoFreeResource && define.IsAdjustPrefabCenter) {
            const Vector3 position = transform.GetLocalPosition();
            transform.SetLocalPosition({position.X, _life.Radius, position.Z});
        }
    }
    if (Link* link = _link.Get()) {
        link->SetWidth(diameter);
    }
    ResizeRayEffect();
}

void Dart::ResizeRayEffect() {
    if (SceneObject* effect = GetRayEffect()) {
        Vector3 scale = GetDefine().RayEffectScale;
        // Only the width follows the radius: with a radius of 2, a define's scale of (1, 1, 3)
        // becomes (4, 1, 3).
        scale.X *= 2.0f * _life.Radius;
        effect->GetTransform().SetLocalScale(scale);
    }
}

void Dart::DestroyViewComponents() {
    // The pointer is cleared before Destroy runs, so a second call finds null and does nothing.
    if (const auto update = std::exchange(_view.Update, nullptr)) {
        update->Destroy();
    }
    if (const auto update = std::exchange(_view.RayEffectUpdate, nullptr)) {
        update->Destroy();
    }
}

void Dart::FreeRayEffect() {
    if (const auto effect = std::exchange(_view.RayEffect, nullptr)) {
        SceneObjectPool::Free(effect);
    }
}

} // namespace Wallkeep::AppCore
