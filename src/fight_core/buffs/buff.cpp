/*
 * Runs the life of a buff on its carrier. `Create` picks the parent of the view, and `DoInit` sets
 * the state and starts the timers; `NotifyAdded` then brings the effects, children and halos,
 * which `NotifyRemoved` takes back. In between, the interval timer makes the buff work and the
 * duration timer ends it. Destruction passes through `DoBeforeDestroy`, where the buff leaves its
 * carrier, and then `DoDestroy`, which drops timers and subscriptions. Much of this calls code
 * that can end the buff midway, so longer sequences hold a handle to it and ask again between
 * steps.
 */
#include "fight_core/buffs/buff.h"

#include <algorithm>

#include "base/format.h"
#include "base/numerics.h"
#include "base/text.h"
#include "base/type_name.h"
#include "common/core/logger.h"
#include "common/defines/content_references.h"
#include "common/defines/define_manager.h"
#include "common/timers/timer_factory.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/nesting_guard.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/play_effect_manager.h"
#include "fight_core/halos/halo.h"

namespace Wallkeep::AppCore {
namespace {

// Falls back to the given parent whenever the special name leads nowhere. Only a body that lacks
// the named child is reported as a content error.
Transform* FindViewParent(const BuffDefine& define, const Actor& actor, Transform* parent) {
    if (define.Position != BuffPosition::Special || define.SpecialName.empty()) {
        return parent;
    }
    const SceneObject* body = actor.GetTemplate();
    if (!body) {
        // The simulator loads no bodies, which is no fault of the content.
        return parent;
    }
    if (Transform* child = body->GetTransform().Find(define.SpecialName)) {
        return child;
    }
    SayContentErrorOnce("The object by buff special name can not be found: {0} - {1}",
                        ShownName{define.Name}, ShownName{define.SpecialName});
    return parent;
}

/// Effects can bring a time of the buff to 0 or less, which no timer waits. Such a timer is left
/// idle rather than started, so that its rule is not said again at every cast.
OwnedTimer StartBuffTimer(std::string_view name, float seconds, TimerHandler onTick) {
    OwnedTimer timer = CreateLogicTimer(name, onTick);
    // A time of 0 or less is still set on the timer, because `IsWaited` later reads the interval
    // to tell an idle timer from one that was started.
    timer->SetInterval(seconds > 0.0f ? IntervalOfPositiveSeconds(seconds)
                                      : SecondsToMilliseconds(seconds));
    if (timer->GetInterval() > 0) {
        timer->Start();
    }
    return timer;
}

bool IsWaited(const ITimer& timer) {
    return timer.GetInterval() > 0;
}

/// The timers' own rule for an interval of 0 or less, with the buff and the file that define it.
void ReportUnwaitedTime(const ITimer& timer, const BuffDefine& define, std::string_view field,
                        const std::string& consequence) {
    SayContentErrorOnce("{0}: {1}.{2}: {3} timer's interval is invalid: {4}.", BuffDefinesFile,
                        ShownName{define.Name}, field, SimpleNameOf(typeid(timer)), consequence);
}

void PlaceView(SceneObject& root, const BuffDefine& define, const ActorDefine& carrier) {
    Transform& transform = root.GetTransform();
    // `Offset` and `EulerAngles` count for `Special` alone; head, body and foot take their place
    // from the carrier's define.
    switch (define.Position) {
        case BuffPosition::None:
            root.SetActive(false);
            break;
        case BuffPosition::Head:
            transform.SetLocalPosition(carrier.HeadPosition);
            break;
        case BuffPosition::Body:
            transform.SetLocalPosition(carrier.BodyPosition);
            break;
        case BuffPosition::Foot:
            transform.SetLocalPosition(carrier.FootPosition);
            break;
        case BuffPosition::Special:
            transform.SetLocalPosition(define.Offset);
            transform.SetLocalEulerAngles(define.EulerAngles);
            break;
    }
    transform.SetLocalScale(Vector3::One);
}

float ToSeconds(std::int64_t milliseconds) {
    return static_cast<float>(milliseconds) / 1000.0f;
}

} // namespace

Buff* Buff::Create(std::string_view defineName, Transform* parent, Actor& actor, Actor* attacker) {
    DefineManager& defines = DefineManager::Instance();
    // The define is needed before the entity exists, since its `Position` and `SpecialName` decide
    // under which parent the view is made.
    const auto define = defines.GetDefine<BuffDefine>(defineName);
    if (!define) {
        return nullptr;
    }
    return defines.CreateEntity<Buff, BuffDefine>(
        defineName, FindViewParent(*define, actor, parent), actor, attacker);
}

void Buff::DoInit(const BuffDefine& define, Transform* parent, Actor& actor, Actor* attacker) {
    InitView(define, parent, actor);
    _actor = &actor;
    _attacker = attacker;
    _hasEffects = false;
    _intervalTimes = define.IntervalTimes;
    _fireAccCount = 0;
    _fireTimes = 0;
    _lastFireSuccess = true;
    MeasureValue = 0.0f;

    // These calls need the members set above: the watch subscribes to the attacker, and the
    // duration is worked out from both the attacker and the carrier.
    WatchAttacker();
    StartTimers();
    SubscribeTriggers();
    _skills.Init(define, actor);
}

/// Takes one id either way, so that ids do not depend on what is shown.
void Buff::InitView(const BuffDefine& define, Transform* parent, const Actor& actor) {
    IPlayEffectManager& effects = PlayEffectManagerHelper::GetPlayEffectManager();
    if (!effects.CanPlay(define.EntityTemplate, PlayEffectType::Buff)) {
        InitWithoutView(define);
        return;
    }
    GameEntity::DoInit(define, parent, true);
    if (SceneObject* view = GetTemplate()) {
        effects.AddRef(*view, PlayEffectType::Buff);
    }
    if (SceneObject* root = GetSceneObject()) {
        PlaceView(*root, define, actor.GetDefine());
    }
}

/// The handle alone would keep an attacker whose destruction is announced but delayed.
void Buff::WatchAttacker() {
    if (_attacker && _attacker != _actor) {
        // The subscription is kept in `_triggers`, which `DoDestroy` clears. The lambda captures
        // this buff, so it must not outlive it.
        _triggers.push_back(
            _attacker->OnDestroy.Subscribe([this](Actor&) { _attacker = nullptr; }));
    }
}

void Buff::StartTimers() {
    const BuffDefine& define = GetDefine();
    if (define.Duration > 0.0f) {
        float duration = GetDuration();
        // The carrier's filters come after the `MinDuration` floor and can go below it: with a
        // floor of 1.5 s, a filter that halves the time leaves 0.75 s.
        GetActor().FilterBuffDuration(*this, duration);
        _durationTimer =
            StartBuffTimer("Buff.DurationTimer", duration, Bind<&Buff::DurationTimerTick>(this));
        // The order of the two conditions matters: the define's report is taken only when there is
        // a bad time to tell.
        if (!IsWaited(*_durationTimer) && define.TakeDurationReport()) {
            ReportUnwaitedTime(*_durationTimer, define, "Duration",
                               Format("the duration comes to {0} s with the attacker's "
                                      "BuffDuration, the MinDuration {1} and the carrier's "
                                      "filters: the buff lasts until it is removed",
                                      duration, define.MinDuration));
        }
    }
    if (define.Interval > 0.0f) {
        const float interval = GetInterval();
        _intervalTimer =
            StartBuffTimer("Buff.IntervalTimer", interval, Bind<&Buff::IntervalTimerTick>(this));
        if (!IsWaited(*_intervalTimer) && define.TakeIntervalReport()) {
            ReportUnwaitedTime(*_intervalTimer, define, "Interval",
                               Format("the interval comes to {0} s with the carrier's effects: "
                                      "the buff never ticks",
                                      interval));
        }
    }
    // Created but not started here, unlike the other two timers.
    if (define.FireAccResetTimeout > 0.0f) {
        _fireAccTimer = CreateLogicTimer("Buff.FireAccTimer", Bind<&Buff::FireAccTimerTick>(this));
        _fireAccTimer->SetInterval(IntervalOfPositiveSeconds(define.FireAccResetTimeout));
    }
}

// The attacker's effects change the defined time first, and `MinDuration` is applied last. A
// `Duration` of 2 that the effects bring to 1 comes out as 1.5 when the minimum is 1.5. Without an
// attacker the defined time goes straight to that floor.
float Buff::GetDuration() const {
    const BuffDefine& define = GetDefine();
    float duration = define.Duration;
    if (const Actor* attacker = GetAttacker()) {
        duration = attacker->GetCharacters().EvaluateByName(define.CharacterEffectName,
                                                            Models::CharacterType::BuffDuration,
                                                            duration, CharacterReader::Buff);
    }
    return std::max(duration, define.MinDuration);
}

// Read from the timer rather than from `GetDuration`, so it includes the carrier's filters and
// stays what it was when the buff began. A buff without a duration timer gives 0.
float Buff::GetTotalDuration() const {
    return _durationTimer ? ToSeconds(_durationTimer->GetInterval()) : 0.0f;
}

float Buff::GetRemainingDuration() const {
    return _durationTimer ? ToSeconds(_durationTimer->GetRemainingTime()) : 0.0f;
}

void Buff::ResetDuration() {
    // The restart reuses the interval set at the start; attributes that have changed since do not
    // count. An idle timer is left alone, as its interval is one that no timer waits.
    if (_durationTimer && IsWaited(*_durationTimer)) {
        _durationTimer->Restart();
    }
}

// With `IsDeltaFactor`, a `Delta` of 0.2 on a base of 500 gives 100. Without it the result is 0.2,
// whatever the base.
float Buff::EvaluateDelta(float baseValue) const {
    const BuffDefine& define = GetDefine();
    return define.IsDeltaFactor ? define.Delta * baseValue : define.Delta;
}

Characters& Buff::GetCharacters() const {
    return GetActor().GetCharacters();
}

// The attribute is a bonus on top of 1: a value of 0.5 gives 1.5, which stretches an interval of 2
// s to 3 s.
float Buff::GetDurationFactor() const {
    return 1.0f + GetCharacters().GetValueByName(GetDefine().CharacterEffectName,
                                                 Models::CharacterType::Duration,
                                                 CharacterReader::Buff);
}

// Effects, children, the fire and halos can each end this buff, so the handle is asked before
// every step. The kind's own `DoAdded` comes last and sees the effects in place: `TreatBuff`, for
// one, heals by a full blood that they may have raised. It also needs the buff to be still held,
// as a buff can leave its carrier before its life ends.
void Buff::NotifyAdded() {
    const BuffDefine& define = GetDefine();
    const Handle<Buff> life(this);
    if (life && define.CharacterEffectMode == BuffCharacterEffectMode::Added) {
        AddEffects();
    }
    if (life && define.ChildBuffAddMode == ChildBuffAddMode::AfterAdd) {
        AddChildBuffs();
    }
    if (life && define.FireMode == BuffFireMode::Added) {
        Fire();
    }
    if (life) {
        AddChaildHalos();
    }
    if (life && IsHeld()) {
        DoAdded();
    }
}

void Buff::NotifyRemoved() {
    StopWatching();
    // The kind goes first, while the buff's effects and children are still in place. The carrier
    // may already be gone, which is why kinds ask `HasActor` before they touch it.
    DoRemoved();

    const BuffDefine& define = GetDefine();
    if (define.CharacterEffectMode == BuffCharacterEffectMode::Added) {
        ClearEffects();
    }
    _childBuffs.DestroyAll();
    if (define.FireMode == BuffFireMode::Removed) {
        Fire();
    }
    _childHalos.DestroyAll();
}

void Buff::AddEffects() {
    if (!_hasEffects && IsHeld()) {
        // Set before the effects go on, so a nested or repeated call cannot add them twice. What
        // was added is recorded in `_effects`, from which `ClearEffects` takes it back.
        _hasEffects = true;
        GetCharacters().AddEffects(GetDefine().CharacterEffects, &_effects);
    }
}

void Buff::ClearEffects() {
    _hasEffects = false;
    RemoveEffects(_effects);
}

void Buff::RemoveEffects(CharacterEffectList& effects) const {
    if (HasActor()) {
        GetCharacters().RemoveEffects(effects);
    }
    // Emptied even without a carrier, so that entries of effects already dealt with are not
    // removed a second time.
    effects.clear();
}

// Makes the named children in order and stops as soon as the buff has ended or is no longer held.
// Those made before that stay in the group, which `NotifyRemoved` destroys.
template <class TEntity, class Make>
void Buff::AddChildren(const std::vector<std::string>& names, EntityGroup<TEntity>& children,
                       Make make) {
    const Handle<Buff> life(this);
    for (const std::string& name : names) {
        if (!life || !IsHeld()) {
            return;
        }
        // The guard lives for one pass of the loop, so siblings do not add up: three children in a
        // row each count one level, and only a child that makes children of its own goes deeper.
        const NestingGuard nesting(GetDefine().Name);
        TEntity* child = make(name);
        if (life) {
            children.Add(child);
        } else if (child) {
            // Its arrival has ended this buff, say by expelling it.
            child->Destroy();
        }
    }
}

void Buff::AddChildBuffs() {
    // Child buffs inherit the attacker, so a damaging child hits in the same name as its parent.
    AddChildren(GetDefine().ChildBuffs, _childBuffs,
                [this](std::string_view name) { return GetActor().AddBuff(name, GetAttacker()); });
}

void Buff::AddChaildHalos() {
    AddChildren(GetDefine().Halos, _childHalos,
                [this](std::string_view name) { return GetActor().AddHalo(name); });
}

void Buff::DurationTimerTick() {
    // Stopped first, so that the timer cannot tick again if the destruction takes effect later.
    _durationTimer->Stop();
    Destroy();
}

void Buff::IntervalTimerTick() {
    const BuffDefine& define = GetDefine();
    const Handle<Buff> life(this);
    if (define.ChildBuffAddMode == ChildBuffAddMode::Interval) {
        AddChildBuffs();
    }
    if (life && define.FireMode == BuffFireMode::MatchDartInterval) {
        FireAtDarts();
    }
    if (life && define.FireMode == BuffFireMode::Interval) {
        Fire();
    }
    if (life) {
        DoInterval();
    }
    // Counted after the work, so a buff with 3 `IntervalTimes` does its work on the third tick too
    // and then ends. A count that starts at 0 sets no limit.
    if (life && _intervalTimes > 0 && --_intervalTimes == 0) {
        _intervalTimer->Stop();
        Destroy();
    }
}

// Runs once per start: the count of fires goes back to 0 and the timer waits to be started again.
void Buff::FireAccTimerTick() {
    _fireAccTimer->Stop();
    _fireAccCount = 0;
}

void Buff::DoBeforeDestroy() {
    // A held buff leaves through its carrier. Without one there is nobody to take it off, so it
    // runs its own removal and still clears its children and halos.
    if (HasActor()) {
        GetActor().RemoveBuff(*this);
    } else {
        NotifyRemoved();
    }
    GameEntity::DoBeforeDestroy();
}

void Buff::DoDestroy() {
    _delayItemOwner.Clear();
    _skills.Clear();
    // The timers are bound to this buff and must go before its state does, or a tick could reach a
    // buff without a carrier.
    _durationTimer.Reset();
    _intervalTimer.Reset();
    _fireAccTimer.Reset();
    // `Custom` effects that the kind has not taken back stay on the carrier.
    _effects.clear();
    for (Dart* dart : _darts) {
        StopWatchingDart(*dart);
    }
    _darts.Clear();
    _triggers.clear();
    _attacker = nullptr;
    _actor = nullptr;
    GameEntity::DoDestroy();
}

} // namespace Wallkeep::AppCore
