/*
 * Carries one cast of a long skill from its setup until it goes back to the pool. The `AddDart`
 * family asks the skill for a dart and subscribes to it in `Register`; the dart's events then come
 * back through `DartHit` and `DartDestroy`. `_skill` doubles as the life flag, and null means
 * destroyed, so callbacks test it before they touch the skill. The cast ends from `FireFinish` or
 * with its last dart, and both ways lead through `PostDestroy`.
 */
#include "fight_core/skills/long_fires/long_fire.h"

#include <algorithm>
#include <utility>

#include "base/numerics.h"
#include "base/small_vector.h"
#include "common/timers/timer_factory.h"
#include "fight_core/actors/actor.h"
#include "fight_core/darts/dart.h"
#include "fight_core/frame/logic_looper.h"
#include "fight_core/skills/skill_comparers.h"
#include "fight_core/skills/skill_kinds.h"

namespace Wallkeep::AppCore {

// Emitters are pooled and reused, so the state that an earlier cast left behind is reset here.
void LongFire::DoInit(LongSkill& skill) {
    _id = LogicUniqueId::NewId();
    _skill = &skill;
    _dartOrderSeed = 0;
    _isDestroyPosted = false;
}

void LongFire::Destroy() {
    ObjectPool::Instance().Return(this);
}

// `_skill` becomes null before anything calls out, so whatever the steps below set off already
// sees `IsDestroyed`. The define must come from the local reference, since `GetDefine` needs
// `_skill`.
void LongFire::DoDestroy() {
    LongSkill& skill = *std::exchange(_skill, nullptr);
    const bool holdsDarts = !skill.GetDefine().DisableHoldDart;
    ClearTargets();
    ClearExcludedTargets();
    while (Dart* dart = _darts.FirstOrDefault()) {
        // Unsubscribing first keeps `dart->Destroy` from coming back through `DartDestroy`. It
        // also shortens the set by one each pass, which ends the loop even when the darts are left
        // to fly on.
        Unregister(*dart);
        if (holdsDarts) {
            dart->Destroy();
        }
    }
    skill.RemoveFire(*this);
}

// May be called repeatedly: entries are appended, and a sort covers the whole list, not just the
// new ones. Equal X values fall back to `SkillTargetComparer`, so the order does not hang on how
// the sort treats ties.
void LongFire::AddTargets(Vector3 firePosition, const SkillTargetList& targets) {
    _firePosition = firePosition;
    _targets.insert(_targets.end(), targets.begin(), targets.end());
    if (GetDefine().IsSortTargetX) {
        std::ranges::sort(_targets, [](const SkillTarget* left, const SkillTarget* right) {
            const float leftX = left->GetPosition().X;
            const float rightX = right->GetPosition().X;
            return leftX != rightX ? leftX < rightX : SkillTargetComparer()(left, right);
        });
    }
}

void LongFire::AddExcludedTargets(const ExcludedTargets& targets) {
    for (Actor* actor : targets.GetActors()) {
        _excludedTargets.Add(*actor);
    }
}

LongSkill& LongFire::GetSkill() const {
    return Require(_skill, "The emitter's skill");
}

const SkillDefine& LongFire::GetDefine() const {
    return GetSkill().GetDefine();
}

Vector3 LongFire::GetDartStartPosition() const {
    return GetSkill().GetDartStartPosition();
}

Vector3 LongFire::GetOwnerDirection() const {
    return GetSkill().GetActor().GetNode().GetDirection();
}

// A define count of 3 with a bonus of 2.9 gives 3 + 2 = 5, which the define's clamp and then
// `MostDartsPerVolley` may lower. Both steps saturate, so a huge bonus stays at the limit of int
// and does not wrap to a negative count.
int LongFire::GetDartCount() const {
    const int bonus =
        SaturatingTruncateTo<int>(GetSkill().GetCharacterValue(Models::CharacterType::DartCount));
    // The define's count and each effect are bounded at load, but effects add up in a run.
    return std::min(GetDefine().ClampDartCount(SaturatingAdd(GetDefine().DartCount, bonus)),
                    MostDartsPerVolley);
}

// A pause of 0.25 seconds becomes an interval of 250. Callers must test the result before they use
// it, and shoot without a timer when it is empty.
OwnedTimer LongFire::CreateShotTimer(std::string_view name, TimerHandler onTick) const {
    const std::int64_t interval = SecondsToMilliseconds(GetDefine().DartShotInterval);
    if (interval <= 0) {
        return {};
    }
    OwnedTimer timer = CreateLogicTimer(name, onTick);
    timer->SetInterval(interval);
    timer->SetImmediately(true);
    return timer;
}

// The list must not be empty. It holds plain pointers, so the entry is destroyed before its slot
// goes.
void LongFire::RemoveFirstTarget() {
    _targets.front()->Destroy();
    _targets.erase(_targets.begin());
}

void LongFire::AgainLookFor() {
    ClearTargets();
    GetSkill().AddRangeTargets(_targets, _excludedTargets, _firePosition,
                               GetDefine().AgainLookForExtraTargetCount);
}

// The seed is raised before use, so the first dart of a cast gets 1.
Dart* LongFire::AddDart(Vector3 start, const SkillTarget& target) {
    Skill& skill = GetSkill();
    return Register(skill.AddDart(skill.GetDart(), start, target, ++_dartOrderSeed));
}

Dart* LongFire::AddDartWithTrackTarget(Vector3 start, const SkillTarget& target) {
    Skill& skill = GetSkill();
    return Register(skill.AddDartWithTrackTarget(skill.GetDart(), start, target, ++_dartOrderSeed));
}

Dart* LongFire::AddDartWithTrackTarget(Vector3 start, Actor& target) {
    Skill& skill = GetSkill();
    return Register(skill.AddDartWithTrackTarget(skill.GetDart(), start, target, ++_dartOrderSeed));
}

Dart* LongFire::AddDartWithFixedTarget(Vector3 start, Vector3 target) {
    Skill& skill = GetSkill();
    return Register(skill.AddDartWithFixedTarget(skill.GetDart(), start, target, ++_dartOrderSeed));
}

// The direction is not normalized here, so its length scales the distance: from (1, 0, 2) along
// (0, 0, 2) with distance 1, the target point is (1, 0, 4).
Dart* LongFire::AddDartWithDirection(Vector3 start, Vector3 direction, float distance) {
    return AddDartWithFixedTarget(start, start + direction * distance);
}

Dart* LongFire::Register(Dart* dart) {
    // If the new dart's announcement destroyed the emitter, the dart flies on as an orphan.
    if (!dart || dart->IsDestroyed() || IsDestroyed()) {
        return nullptr;
    }
    dart->AddExcludedHitTargets(_excludedTargets.GetActors());
    dart->OnDestroy += Bind<&LongFire::DartDestroy>(this);
    dart->OnHit += Bind<&LongFire::DartHit>(this);
    _darts.Add(dart);
    return dart;
}

// False means that the dart was not, or is no longer, registered. `DartDestroy` relies on that to
// handle a dart's end once.
bool LongFire::Unregister(Dart& dart) {
    if (!_darts.Remove(&dart)) {
        return false;
    }
    dart.OnDestroy -= Bind<&LongFire::DartDestroy>(this);
    dart.OnHit -= Bind<&LongFire::DartHit>(this);
    return true;
}

void LongFire::AddLink(bool includedSelf, SkillTarget& target) {
    SkillTarget* const targets[] = {&target};
    AddLink(includedSelf, targets);
}

void LongFire::AddLink(bool includedSelf, std::span<SkillTarget* const> targets) {
    const SkillDefine& define = GetDefine();
    SmallVector<TargetTracker*, 16> trackers;
    for (const SkillTarget* target : targets) {
        trackers.push_back(target->CreateTracker(define.DartTrackerPositionMode));
    }
    GetSkill().GetActor().AddLink(define.Link, includedSelf, trackers);
}

// The source names no dart, unlike the one in `DoDartHit`.
void LongFire::Attack(const SkillTarget& target) {
    Actor* const actor = target.GetActor();
    if (actor && !IsDestroyed()) {
        DamageSource source;
        _skill->Attack(*actor, source);
    }
}

void LongFire::AttackAllTargets() {
    // By index, since the emitter's destruction empties the list.
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        Attack(*_targets[i]);
    }
}

void LongFire::DoDartHit(Dart& dart, Actor& target) {
    DamageSource source{.Dart = &dart};
    GetSkill().Attack(target, source);
}

void LongFire::DartHit(Dart& dart, Actor& target) {
    if (!IsDestroyed()) {
        DoDartHit(dart, target);
    }
}

void LongFire::DartDestroy(Dart& dart) {
    // The dart leaves the set before the kind is told, so `HasLiveDarts` in `DoDartDestroy` speaks
    // of the other darts only.
    if (!Unregister(dart) || IsDestroyed()) {
        return;
    }
    // Darts also end between frames, and `IsDestroyed` must be the truth then too.
    const ObjectPool::ReuseHold hold;
    // The kind may call `FireFinish`, which then does all that follows here.
    DoDartDestroy(dart);
    // A posted destruction means that the end has been dealt with, and a second post would return
    // the emitter twice.
    if (_isDestroyPosted || IsDestroyed() || HasLiveDarts() || HasPendingDarts()) {
        return;
    }
    // `FireFinish` held back the skill's finish while darts were flying if the define waits for
    // them, so the last dart reports it.
    if (GetDefine().IsWaitForAllDartsFinish) {
        _skill->FireFinish();
    }
    PostDestroy();
}

void LongFire::FireFinish() {
    if (IsDestroyed() || HasPendingDarts()) {
        return;
    }
    // Read before the skill is told, since that call can change the set of darts.
    const bool hasLiveDarts = HasLiveDarts();
    if (hasLiveDarts && GetDefine().IsWaitForAllDartsFinish) {
        return;
    }
    ClearTargets();
    _skill->FireFinish();
    if (!hasLiveDarts) {
        PostDestroy();
    }
}

// Posted, not done at once, because the callers are still running inside this emitter or inside a
// dart's event. The flag keeps `DartDestroy` from posting again in the meantime.
void LongFire::PostDestroy() {
    _isDestroyPosted = true;
    LogicLooper::Instance().Post(*this, &LongFire::Destroy);
}

} // namespace Wallkeep::AppCore
