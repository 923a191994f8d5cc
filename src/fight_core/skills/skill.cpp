/*
 * Runs a skill from its creation on an actor through each cast to its destruction. The `Fire`
 * overloads check the skill, gather targets and meet in `InternalFire`, which runs the opening
 * steps and starts the phases. Three timers carry the front, back and cool-down phases, and their
 * ticks continue the cast where the previous call left off. Callbacks can destroy the skill at
 * many points, after which `_actor` is null, so the steps go through `RunSteps` or test `HasEnded`
 * themselves. Child skills are fired directly, without phases of their own.
 */
#include "fight_core/skills/skill.h"

#include <algorithm>

#include "base/finally.h"
#include "base/numerics.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/defines/content_references.h"
#include "common/defines/define_manager.h"
#include "common/timers/timer_factory.h"
#include "fight_core/actors/actor.h"
#include "fight_core/buffs/marker_buffs.h"
#include "fight_core/characters/characters.h"

namespace Wallkeep::AppCore {

using Models::CharacterType;

namespace {

/// False for a phase that is too short for a timer. A timer that is running keeps its pending tick.
bool StartPhase(ITimer& timer, float seconds) {
    const std::int64_t interval = SecondsToMilliseconds(seconds);
    if (interval <= 0) {
        return false;
    }
    timer.SetInterval(interval);
    timer.Start();
    return true;
}

bool IsNormalSkillDisabled(const Actor& actor) {
    return actor.ExistsBuffType<DisableNormalSkillBuff>() ||
           actor.ExistsBuffType<DisableNormalSkillWithDurationBuff>();
}

} // namespace

Skill* Skill::Create(std::string_view defineName, Transform* parent, Actor& actor,
                     SkillUsage usage) {
    // `DoInit` enters the skill in the actor's list and events, so an actor on its way out gets
    // none.
    if (actor.IsDestroying() || actor.IsDestroyed()) {
        return nullptr;
    }
    return DefineManager::Instance().CreateEntity<Skill, SkillDefine>(defineName, parent, actor,
                                                                      usage);
}

void Skill::DoInit(const SkillDefine& define, Transform* parent, Actor& actor, SkillUsage usage) {
    GameEntity::DoInit(define, parent, true);
    _actor = &actor;
    _usage = usage;
    // Skill objects are pooled, so whatever an earlier life left in these fields is overwritten.
    _isFiring = false;
    _castCount = 0;
    _firePosition = Vector3::Zero;
    _fireDirection = Vector3::Zero;
    _unifiedBreakOutResult = {};
    _dart = define.Dart;
    CreateTimers();

    actor.AddSkill(*this);
    // Joining the owner can already end the skill. `DoDestroy` has then unsubscribed, and a
    // subscription made now would outlive it.
    if (HasEnded()) {
        return;
    }
    actor.OnDied += Bind<&Skill::Reset>(this);
    CreateChildSkills();
    // This start is silent when the cool-down comes to nothing: `EnterCd` raises no event then,
    // unlike `EnterOrSkipCd` in a cast.
    if (define.IsAutoEnterCd && !HasEnded()) {
        EnterCd();
    }
}

void Skill::DoDestroy() {
    DestroyChildSkills();
    ClearTargets(true);
    ClearExcludedTargets();
    _actor->OnDied -= Bind<&Skill::Reset>(this);
    // Stopping the timers puts the owner's counts right.
    _frontTimer.Reset();
    _backTimer.Reset();
    _cdTimer.Reset();
    _actor->RemoveSkill(*this);
    // Cleared only now, because the timers' stop handlers, the unsubscription and `RemoveSkill`
    // above all go through the owner.
    _actor = nullptr;
    GameEntity::DoDestroy();
}

void Skill::CreateTimers() {
    _frontTimer = CreateLogicTimer("Skill.FrontTimer", Bind<&Skill::FrontTimerTick>(this));
    // Start and stop are paired as +1 and -1 on the owner's count, so a phase that is cancelled or
    // reset is taken off just like one that runs out. The cool-down is not counted.
    _frontTimer->OnStart += Bind<&Skill::CountFronting<1>>(this);
    _frontTimer->OnStop += Bind<&Skill::CountFronting<-1>>(this);

    _backTimer = CreateLogicTimer("Skill.BackTimer", Bind<&Skill::BackTimerTick>(this));
    _backTimer->OnStart += Bind<&Skill::CountBacking<1>>(this);
    _backTimer->OnStop += Bind<&Skill::CountBacking<-1>>(this);

    _cdTimer = CreateLogicTimer("Skill.CdTimer", Bind<&Skill::CdTimerTick>(this));
}

template <int Change>
void Skill::CountFronting() {
    _actor->SetSkillFrontingCount(_actor->GetSkillFrontingCount() + Change);
}

template <int Change>
void Skill::CountBacking() {
    _actor->SetSkillBackingCount(_actor->GetSkillBackingCount() + Change);
}

void Skill::CreateChildSkills() {
    _isCreatingChildSkills = true;
    // Cleared on each way out, an exception included; a flag left set would make later skills of
    // this define look like children of themselves.
    const ScopeExit done([this] { _isCreatingChildSkills = false; });

    const auto createAll = [this](const std::vector<std::string>& names, ChildList& children) {
        for (const std::string& name : names) {
            if (Skill* child = CreateChildSkill(name)) {
                children.emplace_back(child);
            }
        }
    };
    createAll(GetDefine().ChildSkills, _childSkills);
    createAll(GetDefine().FrontChildSkills, _frontChildSkills);
    _sputteringSkill = CreateChildSkill(GetDefine().SputteringSkill);
}

Skill* Skill::CreateChildSkill(std::string_view defineName) const {
    if (defineName.empty() || HasEnded()) {
        return nullptr;
    }
    // Walks the owner's skills that are still creating children. If A lists B and B lists A, then
    // A is still marked when B asks for it, so the second A is refused and the recursion ends.
    for (const Skill* skill : _actor->GetSkills()) {
        if (skill->_isCreatingChildSkills && skill->GetDefine().Name == defineName) {
            SayContentErrorOnce("The skill `{0}` is a child of itself.", ShownName{defineName});
            return nullptr;
        }
    }
    return Create(defineName, nullptr, *_actor, SkillUsage::Child);
}

void Skill::DestroyChildSkills() {
    if (_sputteringSkill) {
        _sputteringSkill->Destroy();
    }
    for (ChildList* children : {&_childSkills, &_frontChildSkills}) {
        for (const Handle<Skill>& child : *children) {
            // The handle is empty if something else has destroyed the child already.
            if (child) {
                child->Destroy();
            }
        }
        children->clear();
    }
}

float Skill::GetCharacterValue(CharacterType type) const {
    return GetActor().GetCharacters().GetValueByName(GetDefine().CharacterEffectName, type,
                                                     GetReader());
}

// The attribute multiplies the time, so a smaller value is faster: 0.8 turns 1 second into 0.8.
// Skills other than normal ones keep the define's time.
float Skill::ScaleByAttackSpeed(float time) const {
    return IsNormal() ? time * GetCharacterValue(CharacterType::AttackSpeed) : time;
}

float Skill::GetFrontTime() const {
    return ScaleByAttackSpeed(GetDefine().FrontTime);
}

float Skill::GetBackTime() const {
    return ScaleByAttackSpeed(GetDefine().BackTime);
}

// With 10 seconds and a `CooldownTime` of -0.3 the result is 7 seconds, which a minimum of 8
// raises to 8. A minimum of 0 or less sets no floor.
float Skill::GetCdTime() const {
    const SkillDefine& define = GetDefine();
    const float time =
        ScaleByAttackSpeed(define.CdTime) * (1.0f + GetCharacterValue(CharacterType::CooldownTime));
    return define.MinCdTime > 0.0f ? std::max(time, define.MinCdTime) : time;
}

float Skill::GetElapsedCdTime() const {
    return IsCding() ? static_cast<float>(_cdTimer->GetElapsedTime()) / 1000.0f : 0.0f;
}

// Compares with the whole bar, not with the amount that `SettleMagic` will take.
bool Skill::IsMagicEnough() const {
    if (GetDefine().IgnoreMagic) {
        return true;
    }
    const Characters& characters = GetActor().GetCharacters();
    return characters.GetCurrentMagic() >= characters.GetMagic();
}

// The order decides which code a caller sees when several reasons apply. Children pass before the
// phase, magic and buff checks, so a child can be fired while an earlier cast of it is still under
// way.
int Skill::CheckFire() const {
    if (HasEnded()) {
        return FightCode::SkillStateError;
    }
    if (IsChild()) {
        return FightCode::Success;
    }
    // `_isFiring` outlasts the phases: until `FireFinish` is called, a normal or special skill is
    // refused even with its timers idle.
    if ((IsNormal() || IsSpecial()) && _isFiring) {
        return FightCode::SkillStateError;
    }
    if (IsNormal() && _actor->IsSkillFronting()) {
        return FightCode::SkillStateError;
    }
    if (IsFronting()) {
        return FightCode::SkillFronting;
    }
    if (IsBacking()) {
        return FightCode::SkillBacking;
    }
    if (IsCding()) {
        return FightCode::SkillCding;
    }
    if (IsSpecial() && !IsMagicEnough()) {
        return FightCode::SkillMagicNotEnough;
    }
    if (IsNormal() && IsNormalSkillDisabled(*_actor)) {
        return FightCode::SkillStateError;
    }
    return FightCode::Success;
}

int Skill::Fire(Actor& target) {
    return Fire(target, GetOwnerPosition());
}

int Skill::Fire(Actor& target, Vector3 firePosition) {
    Actor* const targets[] = {&target};
    return FireAt(targets, firePosition);
}

int Skill::Fire(std::span<Actor* const> targets) {
    return FireAt(targets, GetOwnerPosition());
}

int Skill::Fire() {
    return Fire(GetOwnerPosition(), nullptr);
}

int Skill::Fire(Vector3 pos, Actor* excludeTarget) {
    if (const int code = CheckFire(); code != FightCode::Success) {
        return code;
    }
    // Counted before the targets are known, so a cast that then fails for want of targets counts
    // too.
    ++_castCount;
    _firePosition = pos;
    // This also clears the exclusions, so `excludeTarget` has to be added after it.
    ForgetTargets();
    if (excludeTarget) {
        AddExcludedTarget(*excludeTarget);
    }
    AddRangeTargets(_targets, _excludedTargets, pos, 0);
    return InternalFire();
}

int Skill::FireAt(std::span<Actor* const> targets, Vector3 firePosition) {
    if (const int code = CheckFire(); code != FightCode::Success) {
        return code;
    }
    ++_castCount;
    ForgetTargets();
    for (Actor* target : targets) {
        if (target) {
            // `AddTarget` drops those that do not suit the define or exceed its limit, so the cast
            // may get fewer targets than were passed in.
            AddTarget(_targets, *target, 0);
        }
    }
    // Given targets must leave at least one, even if `MinTargetCount` is 0. The searching `Fire`
    // has no such test and can go on with an empty list.
    if (_targets.empty()) {
        return FightCode::SkillTargetNotFound;
    }
    _firePosition = firePosition;
    return InternalFire();
}

Vector3 Skill::GetOwnerPosition() const {
    return _actor ? _actor->GetNode().GetPosition() : Vector3::Zero;
}

int Skill::InternalFire() {
    if (std::ssize(_targets) < GetDefine().MinTargetCount) {
        ForgetTargets();
        return FightCode::SkillTargetNotFound;
    }

    // So that `HasEnded` is the truth also for a cast that starts between frames.
    const ObjectPool::ReuseHold hold;
    // The front phase is entered before the cool-down. With a front time of 0 the fire itself
    // therefore happens inside `EnterFront`, before the cool-down starts. A skill that ends on the
    // way still reports success.
    RunSteps({&Skill::StopWalking, &Skill::FaceFirstTarget, &Skill::SettleMagic, &Skill::EnterFront,
              &Skill::EnterOrSkipCd});
    return FightCode::Success;
}

void Skill::RunSteps(std::initializer_list<void (Skill::*)()> steps) {
    for (const auto step : steps) {
        if (HasEnded()) {
            return;
        }
        (this->*step)();
    }
}

void Skill::StopWalking() {
    if (GetDefine().AllowStopWalk) {
        _actor->Stand();
    }
}

void Skill::FaceFirstTarget() {
    const Node& node = _actor->GetNode();
    _fireDirection = node.GetDirection();
    if (GetDefine().DisableLookAtTarget || _targets.empty()) {
        return;
    }
    Vector3 focus = _targets.front()->GetHitPoint();
    // Levelled to the owner's height so that the skill fires along the ground. From the origin, a
    // hit point at (3, 2, 4) becomes (3, 0, 4) and gives the direction (0.6, 0, 0.8).
    focus.Y = node.GetPosition().Y;
    const Vector3 direction = (focus - node.GetPosition()).Normalized();
    // A target straight above or below gives no direction, and the owner's own facing stays.
    if (direction != Vector3::Zero) {
        _fireDirection = direction;
        _actor->LookAt(focus);
    }
}

// The sign picks the call: 20 adds 20, while -50 costs 50.
void Skill::SettleMagic() {
    const float magic = GetDefine().AddMagic;
    if (magic > 0.0f) {
        _actor->AddMagic(magic);
    } else if (magic < 0.0f) {
        _actor->CostMagic(-magic);
    }
}

void Skill::EnterFront() {
    // The timer runs before the event goes out, so listeners already find the skill fronting.
    if (StartPhase(*_frontTimer, GetFrontTime())) {
        DoEnterFront();
    } else {
        RunSteps({&Skill::DoEnterFront, &Skill::FinishFront});
    }
}

void Skill::FinishFront() {
    RunSteps({&Skill::DoLeaveFront, &Skill::DoFire, &Skill::FireChildSkills, &Skill::EnterBack});
}

void Skill::EnterBack() {
    if (const std::int64_t interval = SecondsToMilliseconds(GetBackTime()); interval > 0) {
        // `Restart` gives the recovery its full length even if an earlier one is still running,
        // which can happen to a child.
        _backTimer->Restart(interval);
        DoEnterBack();
    } else {
        RunSteps({&Skill::DoEnterBack, &Skill::DoLeaveBack});
    }
}

bool Skill::EnterCd() {
    if (!StartPhase(*_cdTimer, GetCdTime())) {
        return false;
    }
    DoEnterCd();
    return true;
}

void Skill::EnterOrSkipCd() {
    if (!EnterCd()) {
        RunSteps({&Skill::DoEnterCd, &Skill::DoLeaveCd});
    }
}

void Skill::FrontTimerTick() {
    // Stopped first, so that the skill no longer counts as fronting when the events and the fire
    // run.
    _frontTimer->Stop();
    FinishFront();
}

void Skill::BackTimerTick() {
    _backTimer->Stop();
    DoLeaveBack();
}

void Skill::CdTimerTick() {
    _cdTimer->Stop();
    DoLeaveCd();
}

void Skill::Cancel() {
    if (IsFronting()) {
        _frontTimer->Stop();
        // The cool-down ends without `DoLeaveCd`; listeners hear only of the cancel.
        _cdTimer->Stop();
        DoCancel();
    }
}

void Skill::SkipBack() {
    if (IsBacking()) {
        // Taking the timer's own path keeps the leave event, just as if the time had run out.
        BackTimerTick();
    }
}

// Runs when the owner dies. Stopping the front timer drops the pending fire, no phase event is
// raised, and the cool-down runs on.
void Skill::Reset(Actor& /*actor*/, Actor& /*attacker*/) {
    if (!HasEnded()) {
        _frontTimer->Stop();
        _backTimer->Stop();
    }
}

void Skill::DoFire() {
    const SkillDefine& define = GetDefine();
    Actor& owner = *_actor;

    _isFiring = true;
    if (define.IsUnifiedBreakOut) {
        // Rolled once per fire, before the event and the buffs, and kept so that `Damage` can pass
        // the same result for each target.
        _unifiedBreakOutResult =
            owner.CalcBreakOut(define.CharacterEffectName, define.IsAlwaysBreakOut, GetReader());
    }
    // Listeners can end the skill here. The calls below test for that themselves, and `owner` is a
    // reference because `_actor` would be null.
    owner.OnSkillFire(owner, *this, _unifiedBreakOutResult);

    GiveBuffs(owner, define.SelfBuffs);
    Heal(owner, define.SelfTreat);
    AddRing(owner);
}

void Skill::FireFinish() {
    _isFiring = false;
    // A skill that is being destroyed still has its owner, and still announces this.
    if (_actor) {
        DoFireFinish();
    }
}

void Skill::FireChildSkills() {
    FireDirectly(_childSkills);
}

void Skill::FireDirectly(const ChildList& children) {
    // By index, since this skill's destruction empties the list.
    for (std::size_t i = 0; i < children.size() && !HasEnded(); ++i) {
        Skill* const child = children[i].Get();
        if (child && !child->HasEnded()) {
            child->ClearTargets(true);
            child->_firePosition = GetOwnerPosition();
            // The child searches by its own define instead of taking over this skill's targets. It
            // fires even if it finds none, as `MinTargetCount` is not looked at here.
            child->AddRangeTargets(child->_targets, child->_excludedTargets, child->_firePosition,
                                   0);
            child->DoFire();
        }
    }
}

void Skill::DoEnterFront() {
    _actor->OnSkillEnterFront(*_actor, *this);
    // A listener may end the skill, in which case `FireDirectly` does nothing.
    FireDirectly(_frontChildSkills);
}

void Skill::DoLeaveFront() {
    _actor->OnSkillLeaveFront(*_actor, *this);
}

void Skill::DoEnterBack() {
    _actor->OnSkillEnterBack(*_actor, *this);
}

void Skill::DoLeaveBack() {
    _actor->OnSkillLeaveBack(*_actor, *this);
}

void Skill::DoEnterCd() {
    _actor->OnSkillEnterCd(*_actor, *this);
}

void Skill::DoLeaveCd() {
    _actor->OnSkillLeaveCd(*_actor, *this);
}

void Skill::DoCancel() {
    _actor->OnSkillCancel(*_actor, *this);
}

void Skill::DoFireFinish() {
    _actor->NotifySkillFireFinish(*this);
}

} // namespace Wallkeep::AppCore
