/*
 * Turns an actor's events into clips on the animation player of its view. State changes pick a
 * looping or final clip, while birth and skills play a timed clip and start a timer whose tick
 * brings the state's clip back. Binding attaches the listeners, and the first view with a player
 * creates both timers, which then last until unbinding. The player comes and goes with the view,
 * so event paths check for it before use.
 */
#include "presentation/animation/actor_animator.h"

#include "common/timers/timer_factory.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/skills/skill.h"
#include "presentation/animation/animation_player.h"

namespace Wallkeep::Presentation {

namespace {

/// At a speed of 1.
constexpr float FireActionFadeSeconds = 0.1f;

OwnedTimer CreateClipTimer(TimerHandler onTick) {
    OwnedTimer timer = CreateTimer(TimerType::Engine, "Actor Stand Timer");
    timer->OnTick += onTick;
    return timer;
}

} // namespace

void ActorAnimator::DoBind(Actor& actor) {
    _borned = false;
    Listen(actor.OnBorn, [this](Actor&) { _borned = true; });
    Listen(actor.OnStateChanged,
           [this](Actor&, ActorState, ActorState newState) { PlayStateClip(newState); });
    Listen(actor.OnSkillEnterFront, [this](Actor&, Skill& skill) { PlayFireAction(skill); });
    Listen(actor.OnSkillCancel, [this](Actor&, Skill& skill) { CancelFireAction(skill); });
    Listen(actor.GetCharacters().OnCharacterChanged,
           [this](Characters&, Models::CharacterType type, auto...) {
               if (type == Models::CharacterType::WalkRate) {
                   RefreshWalkSpeed();
               }
           });
}

void ActorAnimator::DoViewReady(SceneObject&) {
    _animator = GetSceneObject().GetComponentInChildren<AnimationPlayer>(true);
    if (!_animator) {
        return;
    }
    // The timers survive a change of view, so they are created once per binding and not again for
    // the next player.
    if (!_standTimer) {
        _standTimer = CreateClipTimer(Bind<&ActorAnimator::StandTimerTick>(this));
        _walkTimer = CreateClipTimer(Bind<&ActorAnimator::WalkTimerTick>(this));
    }
    _animator->Init();
    RefreshWalkSpeed();

    if (_borned) {
        PlayBorn();
        // A running timer means a timed clip is still due its time. Playing the state's clip now
        // would replace it and stop the stand timer.
        if (_standTimer.IsActive() || _walkTimer.IsActive()) {
            return;
        }
    }
    PlayStateClip(GetActor()->GetState());
}

void ActorAnimator::DoViewLeave() {
    if (_animator) {
        _animator->Clear();
    }
    _animator = nullptr;
}

void ActorAnimator::DoUnbind() {
    _standTimer.Reset();
    _walkTimer.Reset();
}

void ActorAnimator::PlayBorn() {
    // Cleared before the checks, so the birth clip loses its turn even when the player is absent
    // or lacks it.
    _borned = false;
    if (!_animator || !_animator->HasAnimation(AnimationBorn)) {
        return;
    }
    _animator->SetSpeed(1.0f);
    // Without a known length no timer could end the clip, so it is not started and `DoViewReady`
    // goes on to the state's clip.
    if (const float length = _animator->getAnimationLength(AnimationBorn); length > 0.0f) {
        _standTimer->Restart(SecondsToMilliseconds(length));
        _animator->CrossFade(AnimationBorn, 0.0f);
    }
}

void ActorAnimator::PlayStateClip(ActorState state) {
    if (!_animator) {
        return;
    }
    switch (state) {
        case ActorState::Walk:
            if (_animator->HasAnimation(AnimationWalk)) {
                ApplyWalkSpeed();
                _animator->CrossFade(AnimationWalk, 0.0f);
            }
            break;
        case ActorState::Died:
            if (_animator->HasAnimation(AnimationDied)) {
                _animator->Stop();
            }
            PlayAtNormalSpeed(AnimationDied);
            break;
        case ActorState::Stand:
            PlayAtNormalSpeed(AnimationStand);
            break;
        case ActorState::Easy:
            PlayAtNormalSpeed(AnimationEasy);
            break;
        case ActorState::NotBorn:
            break;
    }
    // The state's clip is now showing, so a pending return to it is no longer needed. The walk
    // timer may still tick, but its handler checks the state first.
    _standTimer->Stop();
}

void ActorAnimator::PlayAtNormalSpeed(std::string_view clip) {
    if (_animator->HasAnimation(clip)) {
        _animator->SetSpeed(1.0f);
        _animator->CrossFade(clip, 0.0f);
    }
}

void ActorAnimator::ApplyWalkSpeed() {
    const Characters& characters = GetActor()->GetCharacters();
    // The clip's pace follows the ratio to the base rate: a walk rate of 6 over a base of 4, with
    // a factor of 1, gives 1.5.
    const float speed = characters.GetWalkRate() / characters.GetBaseWalkRate() *
                        GetActor()->GetDefine().WalkRateFactor;
    _animator->SetSpeed(speed);
    _animator->SetAnimationSpeed(AnimationWalk, speed);
}

void ActorAnimator::RefreshWalkSpeed() {
    // Limited to a playing walk clip, because `ApplyWalkSpeed` also sets the player's general
    // speed, which other clips may depend on.
    if (_animator && _animator->IsPlaying(AnimationWalk)) {
        ApplyWalkSpeed();
    }
}

void ActorAnimator::PlayFireAction(const Skill& skill) {
    const SkillDefine& define = skill.GetDefine();
    if (define.FireAction.empty() || !_animator) {
        return;
    }
    if (_animator->IsPlaying(define.FireAction)) {
        _animator->Stop();
    }

    float speed = 1.0f;
    float seconds = define.GetBaseAttackTime();
    // Attack speed acts here as a multiplier of duration, so a smaller value is faster. With a
    // base of 1, a current value of 0.5 and a base attack time of 1.2 s, the clip runs at speed 2,
    // fades in over 0.05 s and is held for 600 ms.
    if (skill.IsNormal()) {
        const Characters& characters = GetActor()->GetCharacters();
        speed = characters.GetBaseAttackSpeed() / characters.GetAttackSpeed();
        seconds *= characters.GetAttackSpeed();
    }
    _animator->SetSpeed(speed);
    _animator->CrossFade(define.FireAction, FireActionFadeSeconds / speed);

    if (const int hold = RoundToInt(seconds * 1000.0f); hold >= 1) {
        // Both are stopped so that a timer from an earlier skill cannot cut this clip short. The
        // state at this moment decides which one is restarted.
        _standTimer->Stop();
        _walkTimer->Stop();
        (GetActor()->GetState() == ActorState::Walk ? _walkTimer : _standTimer)->Restart(hold);
    }
}

void ActorAnimator::CancelFireAction(const Skill& skill) {
    // If another clip has taken over since, the cancelled skill has nothing to undo.
    if (_animator && _animator->IsPlaying(skill.GetDefine().FireAction)) {
        PlayStateClip(GetActor()->GetState());
    }
}

void ActorAnimator::StandTimerTick() {
    // Stopping at the first tick makes the timer a one-shot. The state is read anew, as it may
    // have changed since the start; a dead or walking actor is left alone.
    _standTimer->Stop();
    const ActorState state = GetActor()->GetState();
    if (state == ActorState::Stand || state == ActorState::Easy) {
        PlayStateClip(state);
    }
}

void ActorAnimator::WalkTimerTick() {
    _walkTimer->Stop();
    if (GetActor()->GetState() == ActorState::Walk) {
        PlayStateClip(ActorState::Walk);
    }
}

} // namespace Wallkeep::Presentation
