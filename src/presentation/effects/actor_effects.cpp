/*
 * Turns an actor's events into effects, sounds and camera shakes. `Init` subscribes a handler to
 * each event; the handlers read the actor's or the skill's define, choose a parent and a point,
 * and pass them to `PlayEffect`. That decides whether the effect may show, takes it from the pool,
 * places it and leaves it to free itself. It may return null, so aiming and tinting accept that,
 * and sounds and shakes do not depend on it.
 */
#include "presentation/effects/actor_effects.h"

#include "app_client/auto_free_resource.h"
#include "app_client/scene_object_pool.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/random/safe_random.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/play_effect_manager.h"
#include "fight_core/skills/skill.h"
#include "launcher/widgets/fx_sound.h"
#include "presentation/effects/render_color.h"
#include "presentation/scene/camera_controller.h"
#include "presentation/scene/fight_scene.h"

namespace Wallkeep::Presentation {

namespace {

using AppClient::AutoFreeResource;
using AppCore::EffectPosition;
using AppCore::SkillShakeMode;
using AppCore::PlayEffectManagerHelper::GetPlayEffectManager;

// For births, casts and hits. A death brings its own time in its define.
constexpr float EffectSeconds = 0.5f;

// For a height of 2, the head is 2 above the node's position and the body 1 above; for other
// places the position is used as it is.
Vector3 GetPointOn(const Actor& actor, EffectPosition place) {
    Vector3 point = actor.GetNode().GetPosition();
    if (place == EffectPosition::Head) {
        point.Y += actor.GetDefine().Height;
    } else if (place == EffectPosition::Body) {
        point.Y += actor.GetDefine().Height * 0.5f;
    }
    return point;
}

AutoFreeResource& LetFreeItself(SceneObject& effect, std::string_view path, float seconds) {
    // The pool has started the component of a placeholder that carries one already.
    if (auto* const started = effect.GetComponent<AutoFreeResource>()) {
        return *started;
    }
    auto& autoFree = effect.AddComponent<AutoFreeResource>();
    autoFree.WaitSeconds = seconds;
    autoFree.Init(path);
    return autoFree;
}

/// An effect whose template is still loading keeps its own colour.
void TintWithDyingColor(const SceneObject* effect, const ActorDefine& define) {
    if (auto* const color = effect ? effect->GetComponentInChildren<RenderColor>() : nullptr) {
        // No alpha is passed, because `SetColor` takes that from each renderer's material.
        color->SetColor({define.DyingColor.X, define.DyingColor.Y, define.DyingColor.Z});
    }
}

// Must follow `PlayEffect`, which resets the rotation. Without targets the effect keeps that reset
// rotation.
void AimAlongFire(SceneObject* effect, const Skill& skill) {
    if (effect && skill.GetDefine().IsDirectivityFireEffect && !skill.GetTargets().empty()) {
        effect->GetTransform().SetForward(skill.GetFireDirection());
    }
}

void ShakeCamera() {
    if (CameraController* const camera = FightScene::Instance().GetCameraController()) {
        camera->Shake();
    }
}

} // namespace

void ActorEffects::Init(Actor& entity) {
    EntityComponent::Init(entity);
    // A component that is set up again must not go on listening to its former actor.
    _subscriptions.clear();
    const auto listen = [this](auto& event, auto handler) {
        _subscriptions.push_back(event.Subscribe(handler));
    };
    listen(entity.OnBeforeBorn, Bind<&ActorEffects::PlayBirth>(this));
    listen(entity.OnDied, Bind<&ActorEffects::PlayDeath>(this));
    listen(entity.OnSkillEnterFront, Bind<&ActorEffects::PlayFront>(this));
    listen(entity.OnSkillFire,
           [this](Actor& actor, Skill& skill, AppCore::BreakOutResult) { PlayFire(actor, skill); });
    listen(entity.OnSkillAttackedBy, Bind<&ActorEffects::PlayHit>(this));
    // For an actor that outlasts the view layer, whose next life would still be heard.
    listen(entity.OnDestroy, [this](Actor&) { Destroy(); });
}

// Reached both from the actor's `OnDestroy` and from `DoDestroy`, so it has to bear being run
// twice.
void ActorEffects::Destroy() {
    _subscriptions.clear();
    EntityComponent::Destroy();
}

const ActorDefine& ActorEffects::GetDefine() const {
    return Require(GetEntity(), "The actor of the effects").GetDefine();
}

bool ActorEffects::Admits(std::string_view path, PlayEffectType effectType) const {
    if (!GetPlayEffectManager().CanPlay(path, effectType)) {
        return false;
    }
    const int percent = GetDefine().PlayEffectPossibility;
    // At 100 or more the effect is always let through and at 0 or less never, without drawing a
    // number. With 30, a roll of 29 passes and one of 30 does not.
    return percent >= 100 || (percent > 0 && SafeRandom::Instance().Next(0, 100) < percent);
}

Vector3 ActorEffects::GetEffectScale(PlayEffectType effectType, const Transform* parent) const {
    if (effectType == PlayEffectType::DyingEffect) {
        return Vector3::One * GetDefine().DyingEffectScale;
    }
    // Under a parent the local scale of 1 takes on the parent's scale. Without one there is
    // nothing to inherit, so the actor's world scale is copied. A dying effect uses its define's
    // scale in either case.
    return parent ? Vector3::One : GetTransform().GetWorldScale();
}

SceneObject* ActorEffects::PlayEffect(std::string_view path, PlayEffectType effectType,
                                      Transform* parent, Vector3 pos, bool rotateZeroInWorld,
                                      bool isUnique, float autoFreeTime) {
    // The order matters for the random roll in `Admits`: an empty path, or a unique effect that is
    // still showing, returns before it, whereas the simulator is tested after it.
    if (path.empty() || (isUnique && _uniquePlayingEffects.contains(path)) ||
        !Admits(path, effectType) || AppCore::FightCoreHelper::Instance().IsSimulator) {
        return nullptr;
    }
    SceneObject* const effect = AppClient::SceneObjectPool::AllocateAsync(path, parent, true);
    if (!effect) {
        return nullptr;
    }
    GetPlayEffectManager().AddRef(*effect, effectType);

    Transform& transform = effect->GetTransform();
    transform.SetPosition(pos);
    transform.SetLocalScale(GetEffectScale(effectType, parent));
    // The world identity cancels the parent's turn, while the local one lets the effect face as
    // its parent does.
    if (rotateZeroInWorld) {
        transform.SetRotation(Quaternion::Identity);
    } else {
        transform.SetLocalRotation(Quaternion::Identity);
    }

    AutoFreeResource& autoFree = LetFreeItself(*effect, path, autoFreeTime);
    if (isUnique) {
        // While the entry exists, the same path is refused. It is added under the path but erased
        // under the freed resource's asset name, so the two must be equal.
        _uniquePlayingEffects.emplace(path,
                                      autoFree.onFree.Subscribe([this](AutoFreeResource& freed) {
                                          _uniquePlayingEffects.erase(freed.GetAssetName());
                                      }));
    }
    return effect;
}

void ActorEffects::PlaySound(std::string_view path) {
    if (GameMain::FXSound* const sound = GameMain::FXSound::GetInstance()) {
        sound->Play(path);
    }
}

void ActorEffects::PlayBirth(Actor& actor) {
    // Without a transform there is nothing to attach to, and the sound is skipped as well.
    Transform* const root = actor.GetTransform();
    if (!root) {
        return;
    }
    const ActorDefine& define = actor.GetDefine();
    PlayEffect(define.BornEffect, PlayEffectType::BornEffect, root,
               GetPointOn(actor, define.BornEffectPosition), define.BornEffectRotateZeroInWorld,
               false, EffectSeconds);
    PlaySound(define.BornSound);
}

void ActorEffects::PlayDeath(Actor& actor, Actor& attacker) {
    const ActorDefine& define = actor.GetDefine();
    // An actor that is its own attacker dies without the effect, but still with the sound and the
    // shake. The effect gets no parent, so it does not move or vanish with the actor's view.
    if (&attacker != &actor) {
        const SceneObject* const effect =
            PlayEffect(define.DyingEffect, PlayEffectType::DyingEffect, nullptr,
                       GetPointOn(actor, define.DyingEffectPosition), false, false,
                       define.DyingEffectFreeTime);
        TintWithDyingColor(effect, define);
    }
    PlaySound(define.DyingSound);
    if (define.IsDyingShake) {
        ShakeCamera();
    }
}

void ActorEffects::PlayFront(Actor& actor, Skill& skill) {
    Transform* const root = actor.GetTransform();
    if (!root) {
        return;
    }
    const SkillDefine& define = skill.GetDefine();
    SceneObject* const effect =
        PlayEffect(define.FireFrontEffect, PlayEffectType::FireFrontEffect,
                   define.IsDirectivityFireEffect ? root->GetParent() : root,
                   actor.GetFireFrontPoint(), false, false, EffectSeconds);
    AimAlongFire(effect, skill);
    if (define.ShakeMode == SkillShakeMode::FrontShake) {
        ShakeCamera();
    }
    PlaySound(define.FireFrontSound);
}

void ActorEffects::PlayFire(Actor& actor, Skill& skill) {
    Transform* const root = actor.GetTransform();
    if (!root) {
        return;
    }
    const SkillDefine& define = skill.GetDefine();
    const Vector3 pos =
        define.FireEffectAtFirePosition ? skill.GetFirePosition() : actor.GetFirePoint();
    SceneObject* const effect = PlayEffect(define.FireEffect, PlayEffectType::FireEffect,
                                           define.FireEffectTailing ? root : root->GetParent(), pos,
                                           false, false, EffectSeconds);
    AimAlongFire(effect, skill);
    // Only a monster's normal attack is tinted; its other skills keep the effect's own colour.
    if (skill.IsNormal() && HasAny(actor.GetDefine().Type, ActorType::Monster)) {
        TintWithDyingColor(effect, actor.GetDefine());
    }
    if (define.ShakeMode == SkillShakeMode::FireShake) {
        ShakeCamera();
    }
    PlaySound(define.FireSound);
}

void ActorEffects::PlayHit(Actor& actor, Skill& skill, Actor&, Vector3 hitPoint) {
    const SkillDefine& define = skill.GetDefine();
    Transform* const root = actor.GetTransform();
    if (!root) {
        Logger::Instance().LogError("--- OnSkillAttackedBy: target.SceneObject is null, {0}",
                                    ShownName{define.Name});
        return;
    }
    // Played as unique, so quick hits with the same effect show it once on this actor until it is
    // freed. The sound is requested for each hit.
    PlayEffect(define.AttackedEffect, PlayEffectType::AttackedEffect, root, hitPoint, false, true,
               EffectSeconds);
    PlaySound(define.AttackedSound);
}

} // namespace Wallkeep::Presentation
