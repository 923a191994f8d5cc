/*
 * Turns an actor's events into clip playback. `Init` finds the clip player and subscribes to the
 * actor, and from then on the handlers do the work: a state change fades to that state's clip, a
 * skill's wind-up plays over it, and a cancelled wind-up falls back to the state clip. Clip speeds
 * follow the walk rate and the attack speed. Without a clip player the handlers do nothing.
 */
#include "fight_core/actors/actor_animation.h"

#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/skills/skill.h"
#include "platform/engine/clip_player.h"

namespace Wallkeep::AppCore {

namespace {

/// At a clip speed of 1.
constexpr float FireActionFadeSeconds = 0.3f;

} // namespace

void ActorAnimation::Init(Actor& actor) {
    EntityComponent::Init(actor);
    // The template of an actor that waits for its birth is inactive.
    _animation = GetSceneObject().GetComponentInChildren<Engine::ClipPlayer>(true);

    // Keeps a repeated `Init` from collecting a second set of handlers.
    _subscriptions.clear();
    const auto listen = [this](auto& event, auto handler) {
        _subscriptions.push_back(event.Subscribe(handler));
    };
    listen(actor.OnBorn, [this](Actor&) { CrossFade(AnimationBorn); });
    listen(actor.OnStateChanged, [this](Actor&, ActorState, ActorState) { PlayStateClip(); });
    listen(actor.OnSkillEnterFront, [this](Actor&, Skill& skill) { PlayFireAction(skill); });
    listen(actor.OnSkillCancel, [this](Actor&, Skill& skill) { CancelFireAction(skill); });
    listen(actor.GetCharacters().OnCharacterChanged,
           [this](Characters&, Models::CharacterType type, auto...) {
               if (type == Models::CharacterType::WalkRate) {
                   RefreshWalkSpeed();
               }
           });
    // The event covers later changes; the rate the actor starts with is applied here.
    RefreshWalkSpeed();
}

void ActorAnimation::Destroy() {
    // The handlers capture `this`, so they must be gone before the component is.
    _subscriptions.clear();
    EntityComponent::Destroy();
}

void ActorAnimation::CrossFade(std::string_view clip) {
    if (_animation) {
        _animation->CrossFade(clip);
    }
}

void ActorAnimation::PlayStateClip() {
    switch (GetEntity()->GetState()) {
        case ActorState::Stand:
            return CrossFade(AnimationStand);
        case ActorState::Easy:
            return CrossFade(AnimationEasy);
        case ActorState::Walk:
            return CrossFade(AnimationWalk);
        case ActorState::Died:
            return CrossFade(AnimationDied);
        case ActorState::NotBorn:
            return;
    }
}

void ActorAnimation::PlayFireAction(const Skill& skill) {
    const std::string& name = skill.GetDefine().FireAction;
    Engine::ClipPlayer::Clip* const clip =
        _animation && !name.empty() ? _animation->FindClip(name) : nullptr;
    if (!clip) {
        return;
    }
    // When the same action fires again, the player is stopped first, so that the fade does not
    // start out from the clip itself.
    if (clip->IsPlaying()) {
        _animation->Stop();
    }
    float speed = 1.0f;
    if (skill.IsNormal()) {
        const Characters& characters = GetEntity()->GetCharacters();
        // A lower attack speed value plays the clip faster: base 1 and current 0.5 give speed 2,
        // and the fade below shrinks from 0.3 to 0.15 seconds.
        speed = characters.GetBaseAttackSpeed() / characters.GetAttackSpeed();
        clip->Speed = speed;
    }
    _animation->CrossFade(name, FireActionFadeSeconds / speed);
}

void ActorAnimation::CancelFireAction(const Skill& skill) {
    // If another clip has taken over by now, it is left alone.
    if (_animation && _animation->IsPlaying(skill.GetDefine().FireAction)) {
        PlayStateClip();
    }
}

void ActorAnimation::RefreshWalkSpeed() {
    if (Engine::ClipPlayer::Clip* const walk =
            _animation ? _animation->FindClip(AnimationWalk) : nullptr) {
        const Characters& characters = GetEntity()->GetCharacters();
        // A rate of 3 on a base of 2, with a define factor of 1, plays the clip at 1.5.
        walk->Speed = characters.GetWalkRate() / characters.GetBaseWalkRate() *
                      GetEntity()->GetDefine().WalkRateFactor;
    }
}

} // namespace Wallkeep::AppCore
