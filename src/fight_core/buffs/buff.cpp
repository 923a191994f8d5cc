#include "fight_core/buffs/buff.h"

#include <algorithm>

#include "base/numerics.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/defines/define_manager.h"
#include "common/timers/timer_factory.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/nesting_guard.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/play_effect_manager.h"
#include "fight_core/halos/halo.h"

namespace Wallkeep::AppCore {
namespace {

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
    Logger::Instance().LogError("The object by buff special name can not be found: {0} - {1}",
                                define.Name, define.SpecialName);
    return parent;
}

void PlaceView(SceneObject& root, const BuffDefine& define, const ActorDefine& carrier) {
    Transform& transform = root.GetTransform();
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
        _triggers.push_back(
            _attacker->OnDestroy.Subscribe([this](Actor&) { _attacker = nullptr; }));
    }
}

void Buff::StartTimers() {
    const BuffDefine& define = GetDefine();
    if (define.Duration > 0.0f) {
        float duration = GetDuration();
        GetActor().FilterBuffDuration(*this, duration);
        // Effects and `MinDuration` can take the duration to 0 or less, which no timer waits: the
        // buff then holds until it is removed, and the timer's rule is said, with the buff.
        const std::int64_t interval = IntervalOfPositiveSeconds(duration);
        _durationTimer =
            CreateLogicTimer("Buff.DurationTimer", Bind<&Buff::DurationTimerTick>(this));
        _durationTimer->SetInterval(interval);
        if (interval > 0) {
            _durationTimer->Start();
        } else if (define.TakeDurationReport()) {
            Logger::Instance().LogError(
                "{0}: {1}.Duration: the Buff.DurationTimer timer's interval is invalid: the "
                "duration comes to {2} s with the attacker's BuffDuration and the MinDuration {3}.",
                BuffDefinesFile, ShownName{define.Name}, duration, define.MinDuration);
        }
    }
    if (define.Interval > 0.0f) {
        _intervalTimer =
            StartLogicTimer("Buff.IntervalTimer", IntervalOfPositiveSeconds(GetInterval()),
                            Bind<&Buff::IntervalTimerTick>(this));
    }
    if (define.FireAccResetTimeout > 0.0f) {
        _fireAccTimer = CreateLogicTimer("Buff.FireAccTimer", Bind<&Buff::FireAccTimerTick>(this));
        _fireAccTimer->SetInterval(IntervalOfPositiveSeconds(define.FireAccResetTimeout));
    }
}

float Buff::GetDuration() const {
    const BuffDefine& define = GetDefine();
    float duration = define.Duration;
    if (const Actor* attacker = GetAttacker()) {
        duration = attacker->GetCharacters().EvaluateByName(
            define.CharacterEffectName, Models::CharacterType::BuffDuration, duration);
    }
    return std::max(duration, define.MinDuration);
}

float Buff::GetTotalDuration() const {
    return _durationTimer ? ToSeconds(_durationTimer->GetInterval()) : 0.0f;
}

float Buff::GetRemainingDuration() const {
    return _durationTimer ? ToSeconds(_durationTimer->GetRemainingTime()) : 0.0f;
}

void Buff::ResetDuration() {
    if (_durationTimer && _durationTimer->GetInterval() > 0) {
        _durationTimer->Restart();
    }
}

float Buff::EvaluateDelta(float baseValue) const {
    const BuffDefine& define = GetDefine();
    return define.IsDeltaFactor ? define.Delta * baseValue : define.Delta;
}

Characters& Buff::GetCharacters() const {
    return GetActor().GetCharacters();
}

float Buff::GetDurationFactor() const {
    return 1.0f + GetCharacters().GetValueByName(GetDefine().CharacterEffectName,
                                                 Models::CharacterType::Duration);
}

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
    effects.clear();
}

template <class TEntity, class Make>
void Buff::AddChildren(const std::vector<std::string>& names, EntityGroup<TEntity>& children,
                       Make make) {
    const Handle<Buff> life(this);
    for (const std::string& name : names) {
        if (!life || !IsHeld()) {
            return;
        }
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
    AddChildren(GetDefine().ChildBuffs, _childBuffs,
                [this](std::string_view name) { return GetActor().AddBuff(name, GetAttacker()); });
}

void Buff::AddChaildHalos() {
    AddChildren(GetDefine().Halos, _childHalos,
                [this](std::string_view name) { return GetActor().AddHalo(name); });
}

void Buff::DurationTimerTick() {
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
    if (life && _intervalTimes > 0 && --_intervalTimes == 0) {
        _intervalTimer->Stop();
        Destroy();
    }
}

void Buff::FireAccTimerTick() {
    _fireAccTimer->Stop();
    _fireAccCount = 0;
}

void Buff::DoBeforeDestroy() {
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
