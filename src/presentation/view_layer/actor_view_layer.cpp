/*
 * Puts view components on the root object of each added actor according to its definition, and
 * destroys the effects component when the actor is removed. Init subscribes the two handlers and
 * Clear ends both subscriptions, which leaves components that are already attached in place.
 */
#include "presentation/view_layer/actor_view_layer.h"

#include "app_client/scene_object_extensions.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "presentation/animation/actor_animator.h"
#include "presentation/effects/actor_effects.h"
#include "presentation/health/city_wall_health.h"
#include "presentation/health/monster_health.h"

namespace Wallkeep::Presentation {

namespace {

using AppClient::GetOrAddComponent;

void AttachComponents(ISingleFightController&, Actor& actor) {
    SceneObject* const root = actor.GetSceneObject();
    if (!root || actor.IsDestructionAnnounced()) {
        return;
    }
    const ActorDefine& define = actor.GetDefine();
    // An actor with an ECS path goes without the animator, but still gets effects and any health
    // component below.
    if (define.ECSActorPath.empty()) {
        // Roots are pooled, so the component may be there from an earlier actor; Init then binds
        // it to the new one.
        GetOrAddComponent<ActorAnimator>(*root).Init(actor);
    }
    GetOrAddComponent<ActorEffects>(*root).Init(actor);
    // One matching flag is enough, and the tower check is separate, so a type with flags of both
    // kinds would get both health components.
    if (HasAny(define.Type, ActorType::Monster | ActorType::Boss | ActorType::Elite)) {
        GetOrAddComponent<MonsterHealth>(*root).Init(actor);
    }
    if (HasAny(define.Type, ActorType::Tower)) {
        GetOrAddComponent<CityWallHealth>(*root).Init(actor);
    }
}

// Only the effects component is destroyed here; the others stay on the root for its next actor.
void DetachEffects(ISingleFightController&, Actor& actor) {
    const SceneObject* const root = actor.GetSceneObject();
    if (auto* const effects = root ? root->GetComponent<ActorEffects>() : nullptr) {
        effects->Destroy();
    }
}

} // namespace

// A second call replaces the subscriptions of the first.
void ActorViewLayer::Init(ISingleFightController& fightController) {
    _onActorAdded = fightController.OnActorAdded.Subscribe(&AttachComponents);
    _onActorRemoved = fightController.OnActorRemoved.Subscribe(&DetachEffects);
}

void ActorViewLayer::Clear() {
    _onActorAdded.Reset();
    _onActorRemoved.Reset();
}

} // namespace Wallkeep::Presentation
