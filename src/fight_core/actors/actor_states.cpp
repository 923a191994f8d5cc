/*
 * Takes an actor through birth, the easy state, death and vanishing, and runs its step in each
 * logic frame. Born leads to InternalBorn, and Died to Vanish, either directly or through a timer
 * made by CreateTimers. Child parts are created at the birth and die with their owner. Almost
 * every step raises events whose handlers can end the actor, so the flags in `_life` are tested
 * again after such steps.
 */
#include <utility>

#include "base/finally.h"
#include "base/numerics.h"
#include "common/pools/object_pool.h"
#include "common/timers/timer_factory.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/nesting_guard.h"
#include "fight_core/actors/simple_navigation_controllers.h"
#include "fight_core/actors/static_actor_manager.h"
#include "fight_core/ai/ai.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/fight_controller.h"

namespace Wallkeep::AppCore {

namespace {

/// Frames from one test for the city wall to the next.
constexpr int MaxArrivedCityFrameCount = 10;

/// An inactive timer, or none for a time of 0 or less.
OwnedTimer CreateTimerFor(float seconds, std::string_view name, TimerHandler onTick) {
    OwnedTimer timer;
    if (seconds > 0.0f) {
        timer = CreateLogicTimer(name, onTick);
        timer->SetInterval(IntervalOfPositiveSeconds(seconds));
    }
    return timer;
}

} // namespace

// A missing timer means that its phase is skipped: Born then goes straight to InternalBorn, and a
// death goes straight to Vanish.
void Actor::CreateTimers() {
    const ActorDefine& define = GetDefine();
    _bornTimer =
        CreateTimerFor(define.BornTime, "Actor.BornTimer", Bind<&Actor::BornTimerTick>(this));
    // Hidden for the born time; InternalBorn shows the template again.
    if (_bornTimer) {
        ShowTemplate(false);
    }
    // It runs from here and not from the birth, so a newborn actor can turn easy early, or not at
    // all.
    _easyTimer =
        CreateTimerFor(define.EasyTime, "Actor.EasyTimer", Bind<&Actor::EasyTimerTick>(this));
    if (_easyTimer) {
        _easyTimer->Start();
    }
    _diedTimer =
        CreateTimerFor(define.DiedTime, "Actor.DiedTimer", Bind<&Actor::DiedTimerTick>(this));
}

void Actor::BornTimerTick() {
    _bornTimer->Stop();
    InternalBorn();
}

void Actor::EasyTimerTick() {
    _easyTimer->Stop();
    // The timer has already stopped, so an actor caught in another state, such as Walk, loses this
    // chance instead of having it postponed.
    if (_life.State == ActorState::Stand) {
        SetState(ActorState::Easy);
        OnEasy(*this);
    }
}

void Actor::DiedTimerTick() {
    _diedTimer->Stop();
    Vanish();
}

void Actor::SetState(ActorState state) {
    if (state != _life.State) {
        // The new state is stored before the event, so a handler that reads it sees the state it
        // is being told about.
        const ActorState oldState = std::exchange(_life.State, state);
        OnStateChanged(*this, oldState, state);
    }
}

void Actor::Born() {
    if (IsValidState() || _life.HasEnded) {
        return;
    }
    PlaceRootObject();
    OnBeforeBorn(*this);
    if (_bornTimer) {
        _bornTimer->Start();
    } else {
        InternalBorn();
    }
}

void Actor::InternalBorn() {
    // Tested again, because the handlers of OnBeforeBorn and the whole born time lie between the
    // test in Born and this one.
    if (IsValidState() || _life.HasEnded) {
        return;
    }
    const ActorDefine& define = GetDefine();
    ShowTemplate(true);
    if (define.IsStatic) {
        GetFightController().GetStaticActorManager().AddActor(this);
    }
    AddChildParts();
    // The births of the parts run handlers that can end this actor, which must then not stand up.
    if (_life.HasEnded) {
        return;
    }

    SetState(ActorState::Stand);
    // A died timer still running from the last death would make the newly born actor vanish.
    for (const OwnedTimer* timer : {&_bornTimer, &_diedTimer}) {
        if (*timer) {
            (*timer)->Stop();
        }
    }
    ShowRootObject(true);

    // Each birth adds them, also to an actor that still holds those of its last one.
    AddBuffs(define.Buffs);
    AddHalos(define.Halos);
    // Evaluated first, so that the refills work with values that include the buffs and halos just
    // added. The set is tested before each step, since a handler of the previous one may have
    // ended it.
    for (const auto step :
         {&Characters::Evaluate, &Characters::ResetFullBlood, &Characters::ResetFullMagic}) {
        if (_parts.Attributes) {
            (_parts.Attributes->*step)();
        }
    }

    OnBorn(*this);
    if (_parts.Brain) {
        _parts.Brain->Think();
    }
}

// Returns true only to the call that causes the death. The attacker is passed on to the event, and
// the source decides what happens to the body.
bool Actor::Died(Actor& attacker, const DamageSource& damageSource) {
    if (_life.IsDying || !IsValidState() || IsDestroyed()) {
        return false;
    }
    // Set before anything that runs handlers, so a nested Died returns false and the death is
    // announced once. The scope guard clears it on every way out.
    _life.IsDying = true;
    const ScopeExit endDying([this] { _life.IsDying = false; });

    Stand();
    SetState(ActorState::Died);
    OnDied(*this, attacker);
    DiedChildParts();
    if (_diedTimer) {
        LeaveBody(damageSource);
    } else {
        Vanish();
    }
    return true;
}

bool Actor::Kill(Actor& attacker, const DamageSource& damageSource) {
    // Also outside a frame, the victim must not begin its next life while its end is announced.
    const ObjectPool::ReuseHold hold;
    if (!Died(attacker, damageSource)) {
        return false;
    }
    // Reached only by the call that caused the death, so two deadly hits credit one attacker. The
    // victim may already have vanished or been destroyed by now, which is why the hold lasts until
    // both events are done.
    attacker.OnKill(attacker, *this, damageSource);
    OnKilledBy(*this, attacker, damageSource);
    return true;
}

void Actor::LeaveBody(const DamageSource& damageSource) {
    const ActorDefine& define = GetDefine();
    if (define.HideRoleImmediatelyOnDie) {
        ShowTemplate(false);
    }
    _diedTimer->Start();
    if (!define.IsDiedFallback) {
        return;
    }
    // Only a skill without a buff knocks the body back. For any other source the body is hidden at
    // once, while the died timer still runs its full time.
    if (damageSource.Skill && !damageSource.Buff) {
        // The body slides backwards from the way it faces: with a direction of (0, 0, 1) it moves
        // along (0, 0, -1).
        Fallback(define.DiedFallbackDistance, -_node.GetDirection(), define.DiedFallbackTime);
    } else {
        ShowTemplate(false);
    }
}

// FallbackController calls this at the end of every knock-back, so the state test keeps a living
// actor visible after an ordinary one.
void Actor::DoStopFallback() {
    const ActorDefine& define = GetDefine();
    if (_life.State == ActorState::Died && define.IsDiedFallback &&
        define.HideRoleImmediatelyOnDie) {
        ShowTemplate(false);
    }
}

// The last step of a death, reached at once or from the died timer. Without DestroyOnDied the
// actor is hidden but goes on existing.
void Actor::Vanish() {
    ShowRootObject(false);
    if (_life.DestroyOnDied) {
        DelayDestroyIf();
    }
}

void Actor::DelayDestroyIf() {
    if (GetDefine().IsDelayDestroy) {
        DelayDestroy();
    } else {
        Destroy();
    }
}

void Actor::AddChildParts() {
    for (const ActorPart& description : GetDefine().ChildParts) {
        // Tested in every round, since the birth of one part can end the owner and no further part
        // may follow.
        if (_life.HasEnded) {
            return;
        }
        // Lives for one round, so it spans the creation of the part and also its birth, in which
        // the part may add parts of its own.
        const NestingGuard nesting(GetDefine().Name);
        Actor* const part =
            GetFightController().AddActor(description.Actor, _life.Union, GetParent());
        if (!part || part->IsDestroyed()) {
            continue;
        }
        // Watched before its birth, which can already be its end.
        _childPartActors.Add(part);
        part->OnDestroy += Bind<&Actor::ForgetChildPart>(this);
        // The offset is not turned with the owner: from (5, 0, 20) an offset of (1, 0, -2) gives
        // (6, 0, 18) whichever way it faces. Both values are set before Born, so the birth already
        // finds them.
        part->_node.SetPosition(_node.GetPosition() + description.Offset);
        part->_node.SetDirection(_node.GetDirection());
        part->Born();
    }
}

// Takes the first part anew each time and forgets it before its death. The loop therefore ends,
// and handlers may change the set meanwhile.
void Actor::DiedChildParts() {
    while (Actor* const part = _childPartActors.FirstOrDefault()) {
        ForgetChildPart(*part);
        part->Died();
    }
}

// Removes the parts without a death, so Died is not called on them here.
void Actor::ClearChildParts() {
    while (Actor* const part = _childPartActors.FirstOrDefault()) {
        ForgetChildPart(*part);
        part->DelayDestroyIf();
    }
}

// The handler goes together with the entry; otherwise the later end of a released part would still
// call into this actor.
void Actor::ForgetChildPart(Actor& part) {
    _childPartActors.Remove(&part);
    part.OnDestroy -= Bind<&Actor::ForgetChildPart>(this);
}

// Each stage can destroy the actor, which drops its parts and stops its displacements.
void Actor::LogicFrameUpdate(LogicFrameManager&) {
    // The same as `IsDestroyed()` here, since no frame step runs inside a tear-down, but on the
    // line that the step reads anyway.
    if (_life.HasEnded) {
        return;
    }
    // The order matters: the plot's walk rate is set before the attributes are evaluated, and both
    // come before the walker moves.
    if (_life.HasPlotEffect && _plotFollowing.WalkRateEffect) {
        if (const Actor* const plotActor = GetFightController().GetPlotActor()) {
            FollowPlot(*plotActor);
        }
    }
    if (_life.HasDirtyAttributes && _parts.Attributes) {
        _parts.Attributes->Evaluate();
        // A handler of the sweep may have dirtied what it had passed, or ended the set.
        _life.HasDirtyAttributes = _parts.Attributes && _parts.Attributes->IsDirty();
    }
    if (_life.Walker) {
        _life.Walker->Update();
    }
    // A dead actor passes this test, which the knock-back of its body relies on.
    if (_life.State != ActorState::NotBorn && _life.IsDisplaced) {
        _jackupController.Update();
        _fallbackController.Update();
        _pullController.Update();
    }
}

void Actor::StartFollowingPlot() {
    const Actor* const plotActor = GetFightController().GetPlotActor();
    if (!_life.IsFollowPlot || !plotActor) {
        return;
    }
    const float walkRate = plotActor->GetCharacters().GetWalkRate();
    // The effect is kept, so that FollowPlot can renew its value in each frame instead of adding
    // another one.
    _plotFollowing.WalkRateEffect = GetCharacters().AddEffect(
        Models::CharacterType::WalkRate, walkRate, Models::CharacterEffectStyle::Absolute);
    _life.HasPlotEffect = true;
    AdoptBaseWalkRate(walkRate);
}

void Actor::FollowPlot(const Actor& plotActor) {
    const float walkRate = plotActor.GetCharacters().GetWalkRate();
    _plotFollowing.WalkRateEffect->SetValue(walkRate);
    AdoptBaseWalkRate(walkRate);

    // Nine calls return here and the tenth tests for the wall, so an arrival is noticed up to nine
    // frames late.
    if (++_plotFollowing.ArrivedCityFrameCount < MaxArrivedCityFrameCount) {
        return;
    }
    _plotFollowing.ArrivedCityFrameCount = 0;
    // Only the change from not arrived to arrived is announced. An actor that leaves the wall and
    // comes back is announced again.
    const bool hadArrived = std::exchange(_plotFollowing.HasArrivedCityWall, IsArrivedCityWall());
    if (_plotFollowing.HasArrivedCityWall && !hadArrived) {
        OnArrivedCityWall(*this);
    }
}

// A tower keeps its own base and minimum walk rate.
void Actor::AdoptBaseWalkRate(float walkRate) {
    if (GetDefine().Type != ActorType::Tower) {
        GetCharacters().SetBaseWalkRate(walkRate);
        GetCharacters().SetMinWalkRate(walkRate);
    }
}

// The offset and a radius count on both sides; levels are laid out for that.
bool Actor::IsArrivedCityWall() const {
    const ActorDefine& define = GetDefine();
    // With an offset of 1, both radii 0.5 and the wall at 0, the actor has arrived once Z - 1.5 <=
    // 1.5, that is from Z = 3 downwards. The border's Y axis stands for Z in the world.
    const float front = _node.GetPosition().Z - (define.ArrivedCityWallOffset + _life.Radius);
    const float wall = GetFightController().HitBorder.GetYMin();
    return front <= wall + (define.ArrivedCityWallOffset + define.Radius);
}

} // namespace Wallkeep::AppCore
