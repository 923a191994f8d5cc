/*
 * Decides when a dart can hit, whom it hits and when it may hit them again. `AdvanceHitWindow`
 * says whether hits count in this frame, `QueueHitTest` hands the segments to test to the
 * `LogicWorkManager`, `CheckHit` finds the actors along a segment, and `Hit` applies a single hit.
 * `_hitTargets` maps raw actor pointers to the earliest time of their next hit, and each entry
 * comes and goes together with a subscription to that actor's `OnDestroy`.
 */
#include <algorithm>
#include <limits>

#include "common/timers/logic_time.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/darts/dart.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/frame/logic_work_manager.h"
#include "fight_core/skills/skill_define.h"

namespace Wallkeep::AppCore {
namespace {

constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::max();

/// Visits the points that lie `step` apart along a segment, without its beginning and with its end,
/// until `visit` answers false. Where steps could never get there, it visits only the end.
template <class Visit>
void Sweep(HitPosRange segment, float step, Visit visit) {
    // A length of 10 and a step of 3 give visits at 3, 6, 9 and 10. A segment of no length gets
    // one visit, at its end.
    const Vector3 way = segment.EndPos - segment.BeginPos;
    const float length = way.Magnitude();
    // False for a step of 0 or less or lost in rounding, and for a length that is not finite.
    const bool stepsAdvance = length + step * 0.5f > length;
    if (length <= step || !stepsAdvance) {
        visit(segment.EndPos);
        return;
    }
    const Vector3 direction = way.Normalized();
    float covered = 0.0f;
    do {
        covered += step;
    } while (visit(segment.BeginPos + direction * std::min(covered, length)) && covered < length);
}

} // namespace

bool Dart::AdvanceHitWindow() {
    const DartDefine& define = GetDefine();
    if (_life.ElapsedTime < define.HitDelay || !define.EnabledCheckHit || !_skillDefine) {
        return false;
    }
    // The time of a call counts before it is compared. With frames of 0.25 s and a limit of 0.5,
    // two calls answer true and the third, at 0.75, false. A limit of 0 or less sets no end.
    if (define.HitValidTime > 0.0f) {
        _life.HitValidTime += LogicTime::IntervalSeconds;
        return _life.HitValidTime <= define.HitValidTime;
    }
    return true;
}

void Dart::QueueHitTest(HitPosRange flown, HitPosRange trackerMove) {
    _checkHitWork.Clear();
    const CheckHitMode mode = GetDefine().CheckHitMode;
    if (mode == CheckHitMode::Any || (mode == CheckHitMode::OnlyMoving && !_life.Arrived)) {
        _checkHitWork.AddPos(flown.BeginPos, flown.EndPos);
    } else if (mode == CheckHitMode::OnlyArrived && _life.Arrived) {
        _checkHitWork.AddPos(flown.EndPos, flown.EndPos);
    } else if (mode == CheckHitMode::All) {
        // Each sample of the tracker's move gets a beam from the dart's start. With a radius of 1
        // and a move of 2.5, the beams end at 1, 2 and 2.5 along it.
        Sweep(trackerMove, _life.Radius, [this](Vector3 beamEnd) {
            _checkHitWork.AddPos(_life.StartPos, beamEnd);
            return true;
        });
    } else {
        return;
    }
    LogicWorkManager::Instance().AddWork(_checkHitWork, this);
}

void Dart::CheckHit(Vector3 beginPos, Vector3 endPos,
                    FunctionRef<void(Actor&, Vector3)> callback) const {
    if (!GetDefine().EnabledCheckHit || !_skillDefine) {
        return;
    }
    const ISingleFightController& fight = GetFightController();
    const UnionType unionType = _skillDefine->UnionType;
    const ActorType targetType = _skillDefine->TargetType;
    const float radius = _life.Radius;

    Actor* wall = fight.GetCityWallActor();
    // Where the wall is a valid target, nothing else is looked for, even if the dart does not
    // reach it.
    if (fight.CheckTarget(_actor, wall, unionType, targetType)) {
        Sweep({beginPos, endPos}, radius, [&](Vector3 sample) {
            // The border's Y is compared with the world's Z. With a radius of 0.5 and a `YMin` of
            // 2, the dart touches from Z 2.5 down. The first touch ends the sweep, so one call
            // reports the wall at most once.
            const bool touches = sample.Z - radius <= fight.HitBorder.GetYMin();
            if (touches) {
                callback(*wall, sample);
            }
            return !touches;
        });
        return;
    }
    Sweep({beginPos, endPos}, radius, [&](Vector3 sample) {
        // Each sample searches afresh, so an actor near two samples can be reported twice.
        // Limiting that is left to the callback.
        fight.LookFor(*_actor, sample, radius, unionType, targetType,
                      [&](Actor& target, float /*distance*/) {
                          callback(target, sample);
                          return true;
                      });
        return true;
    });
}

void Dart::Hit(HitItem item) {
    Actor& target = Require(item.Target, "The target of a hit");
    // `BeginHitCd` must come last: it starts the cooldown, which a hit refused for another reason
    // must not do.
    if (IsDestructionAnnounced() || IsHitBudgetSpent() || !BeginHitCd(target)) {
        return;
    }
    const DartDefine& define = GetDefine();
    ++_life.HitTimes;
    if (define.AttachOnHit) {
        AttachActor(target);
    }
    _life.HitPosition = item.Position;

    DoHit(target);
    target.NotifyHitByDart(*this);
    if (IsDestroyed()) {
        return;
    }
    OnHit(*this, target);
    if (define.FireOnHit && !_life.HasFiredOnHit) {
        // Set before firing, so that a hit caused by the child skill cannot fire it again.
        _life.HasFiredOnHit = true;
        FireChildSkill(define.ExcludeHitTargetOnFire ? &target : nullptr);
    }
}

void Dart::HitTrackedActor() {
    if (!_skillDefine || !_skillDefine->IsDartTrackTarget) {
        return;
    }
    Actor* target = GetTrackedActor();
    if (GetFightController().CheckTarget(_actor, target, _skillDefine->UnionType,
                                         _skillDefine->TargetType, false,
                                         _skillDefine->IncludeDiedTarget)) {
        Hit({target, _tracker->GetPosition()});
    }
}

bool Dart::IsHitBudgetSpent() const {
    // A `MaxHitTimes` of 3 lets the third hit through and refuses the fourth; 0 or less sets no
    // limit.
    return _life.MaxHitTimes > 0 && _life.HitTimes >= _life.MaxHitTimes;
}

/// False for a target that is excluded or still cooling down.
bool Dart::BeginHitCd(Actor& target) {
    const std::int64_t now = LogicTime::Now();
    const std::int64_t* nextHitTime = _hitTargets.TryGetValue(&target);
    if (nextHitTime && now < *nextHitTime) {
        return false;
    }
    const float cdTime = GetDefine().HitCdTime;
    if (cdTime > 0.0f) {
        // A cooldown that no run waits out stops at the end of the clock: the target is hit once.
        SetNextHitTime(target, SaturatingAdd(now, SecondsToMilliseconds(cdTime)));
    }
    return true;
}

void Dart::AddExcludedHitTarget(Actor& actor) {
    SetNextHitTime(actor, Never);
}

void Dart::SetNextHitTime(Actor& target, std::int64_t time) {
    if (std::int64_t* entry = _hitTargets.TryGetValue(&target)) {
        *entry = time;
    } else if (!IsDestructionAnnounced() && !target.IsDestructionAnnounced()) {
        _hitTargets.Add(&target, time);
        target.OnDestroy += Bind<&Dart::RemoveHitTarget>(this);
    }
}

void Dart::RemoveHitTarget(Actor& actor) {
    if (_hitTargets.Remove(&actor)) {
        actor.OnDestroy -= Bind<&Dart::RemoveHitTarget>(this);
    }
}

void Dart::ClearHits() {
    _checkHitWork.Clear();
    LogicWorkManager::Instance().RemoveWork(_checkHitWork);
    // Unsubscribes before the keys are cleared, as they are the only record of which actors hold a
    // handler.
    for (Actor* target : _hitTargets.GetKeys()) {
        target->OnDestroy -= Bind<&Dart::RemoveHitTarget>(this);
    }
    _hitTargets.Clear();
}

} // namespace Wallkeep::AppCore
