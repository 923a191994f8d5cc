/*
 * Gives each kind of dart its flight plan as a series of legs. `DoLaunch` resets the kind's own
 * state and starts the first leg; `DoUpdateLogic` then runs once a frame, steps the leg and
 * decides whether to start another or to call `Arrive`. Kinds that use `ChaseTracker` follow a
 * moving target, while those that use `StepLeg` keep the destination the leg began with.
 * `ScanRayDart` instead moves the tracker itself and chases that.
 */
#include "fight_core/darts/dart_kinds.h"

#include <cmath>

#include "base/type_registry.h"
#include "common/pools/collection_pool.h"
#include "common/random/logic_random.h"
#include "common/timers/logic_time.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/controllers/random_points.h"
#include "fight_core/darts/dart_motion.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/grids/rect_extensions.h"
#include "fight_core/grids/vector3_extensions.h"
#include "fight_core/skills/skill_define.h"

namespace Wallkeep::AppCore {
namespace {

// Keeps roaming destinations inside the border; a point outside it is moved to the edge.
Vector3 ClampIntoHitBorder(Vector3 point) {
    return RectExtensions::ClampPoint(Dart::GetFightController().HitBorder, point, 0.0f);
}

} // namespace

void ForwardDart::DoLaunch() {
    StartLeg(GetStartPos(), GetTracker().GetPosition(), GetDefine().AccSpeed);
}

void ForwardDart::DoUpdateLogic() {
    if (ChaseTracker()) {
        Arrive();
    }
}

void HitReturnDart::DoLaunch() {
    _state = State::Forward;
    _hit = false;
    StartLeg(GetStartPos(), GetTracker().GetPosition(), GetDefine().DecSpeed);
}

void HitReturnDart::DoUpdateLogic() {
    if (_state == State::Return) {
        if (StepLeg()) {
            Arrive();
        }
        return;
    }
    const bool arrived = ChaseTracker();
    // Fetched after the chase, whose step may have ended the dart, so there may be no leg left.
    const DartMotion* forward = GetLeg();
    if (forward && (arrived || _hit)) {
        _state = State::Return;
        // The line is that of the finished leg, from its start, so a dart that began at Z 0 and
        // flew towards positive Z goes on to Z `LongPathLength`. It is worked out before
        // `StartLeg` puts a new leg in place of `forward`.
        const Vector3 far = forward->GetStartPos() + forward->GetDirection() * LongPathLength;
        StartLeg(GetNode().GetPosition(), far, GetDefine().AccSpeed);
    }
}

void ReturnDart::DoLaunch() {
    _state = State::Forward;
    _stayTime = 0.0f;
    StartLeg(GetStartPos(), GetTracker().GetPosition(), GetDefine().DecSpeed);
}

void ReturnDart::DoUpdateLogic() {
    switch (_state) {
        case State::Forward:
            // Steps without chasing, so the turning point stays where the tracker was at launch.
            if (StepLeg()) {
                _state = State::Stay;
            }
            break;
        case State::Stay:
            // With frames of 0.25 s and a `StayTime` of 0.5, the second frame of the stay starts
            // the way back. Even a `StayTime` of 0 costs one frame here.
            _stayTime += LogicTime::IntervalSeconds;
            if (_stayTime >= GetDefine().StayTime) {
                _state = State::Return;
                const Vector3 here = GetNode().GetPosition();
                // Aims from the present place through the start; the leg's length then carries the
                // dart past it.
                const Vector3 back = (GetStartPos() - here).Normalized();
                StartLeg(here, here + back * LongPathLength, GetDefine().AccSpeed);
            }
            break;
        case State::Return:
            if (StepLeg()) {
                Arrive();
            }
            break;
    }
}

void SpringBackDart::DoLaunch() {
    _state = State::Back;
    _stayTime = 0.0f;
    const Vector3 start = GetStartPos();
    // Points from the target to the start, so a target at Z 10 and a start at Z 4 send the dart
    // towards lower Z.
    const Vector3 away = (start - GetTracker().GetPosition()).Normalized();
    StartLeg(start, start + away * GetDefine().SpringBackDistance, GetDefine().DecSpeed);
}

void SpringBackDart::DoUpdateLogic() {
    switch (_state) {
        case State::Back:
            if (StepLeg()) {
                _state = State::Stay;
            }
            break;
        case State::Stay:
            _stayTime += LogicTime::IntervalSeconds;
            if (_stayTime >= GetDefine().StayTime) {
                _state = State::Forward;
                // Reads the tracker again, since the target may have moved during the retreat and
                // the stay.
                StartLeg(GetNode().GetPosition(), GetTracker().GetPosition(), GetDefine().AccSpeed);
            }
            break;
        case State::Forward:
            if (ChaseTracker()) {
                Arrive();
            }
            break;
    }
}

void RandomForwardDart::DoLaunch() {
    const Vector3 target = GetTracker().GetPosition();
    // Measured to the target itself and not to the clamped point, and kept as the length of later
    // legs.
    _distance = Vector3::Distance(GetStartPos(), target);
    _legTime = 0.0f;
    StartLeg(GetStartPos(), ClampIntoHitBorder(target), GetDefine().AccSpeed);
}

void RandomForwardDart::DoUpdateLogic() {
    StepLeg();
    _legTime += LogicTime::IntervalSeconds;
    // The step may have destroyed the dart, which must then start no new leg. Arriving early
    // changes nothing: the dart waits until the interval is over.
    if (!IsDestroyed() && _legTime >= GetDefine().RandomInterval) {
        _legTime = 0.0f;
        StartLeg(GetNode().GetPosition(), PickDestination(), GetDefine().AccSpeed);
    }
}

Vector3 RandomForwardDart::PickDestination() {
    // Equal bounds fix the distance, so only the direction is random. Clamping can shorten the
    // way: from X 8, a point 5 further at X 13 ends at X 10 if the border does.
    return ClampIntoHitBorder(RandomExtensions::Next(
        LogicRandom::Instance(), GetNode().GetPosition(), _distance, _distance));
}

Vector3 RandomTargetForwardDart::PickDestination() {
    const auto targets = ListPool<Actor*>::Instance().Rent();
    if (const SkillDefine* skill = GetSkillDefine()) {
        GetFightController().LookFor(GetActor(), GetNode().GetPosition(), GetDefine().LookForRange,
                                     skill->UnionType, skill->TargetType,
                                     [&](Actor& target, float /*distance*/) {
                                         targets->push_back(&target);
                                         return true;
                                     });
    }
    // Without a skill no search is made, so the list is empty then too and the dart roams at
    // random.
    if (targets->empty()) {
        return RandomForwardDart::PickDestination();
    }
    // Takes the position as it is now; the leg does not follow the target afterwards.
    return RandomExtensions::Range(LogicRandom::Instance(), *targets)->GetNode().GetPosition();
}

void ScanRayDart::DoInit(const DartDefine& define, Transform* parent, Actor& actor,
                         const SkillDefine* skillDefine, Vector3 startPos, TargetTracker& tracker,
                         int order) {
    // The tracker goes to the sweep's first end before the node, the link and the ray aim at it.
    const float leftEnd = -define.Angle / 2.0f;
    // An `Angle` of 60 starts the sweep at 30 when `AngleDirection` is set and at -30 when it is
    // not. `DoLaunch` takes the first turn's direction from the same flag, so the sweep always
    // begins towards the middle.
    const float firstEnd = define.AngleDirection ? std::abs(leftEnd) : leftEnd;
    _distance = Vector3::Distance(startPos, tracker.GetPosition());
    _direction = Vector3Extensions::TurnAboutUp(Vector3::Forward, firstEnd);
    tracker.SetPosition(startPos + _direction * _distance);
    Dart::DoInit(define, parent, actor, skillDefine, startPos, tracker, order);
}

void ScanRayDart::DoLaunch() {
    _angle = 0.0f;
    _turnsLeft = GetDefine().AngleDirection;
    StartLeg(GetStartPos(), GetTracker().GetPosition(), GetDefine().AccSpeed);
}

void ScanRayDart::DoUpdateLogic() {
    // `Speed` serves as an angle per second here, not as a distance.
    const float turn = GetDefine().Speed * LogicTime::IntervalSeconds;
    _angle += turn;
    _direction = Vector3Extensions::TurnAboutUp(_direction, _turnsLeft ? -turn : turn);

    TargetTracker& tracker = GetTracker();
    const Vector3 point = GetStartPos() + _direction * _distance;
    const float way = Vector3::Distance(tracker.GetPosition(), point);
    // The tracker must move before the chase, so that the leg heads for this frame's point. The
    // speed given is the one that covers the way in one frame.
    tracker.SetPosition(point, way / LogicTime::IntervalSeconds);
    ChaseTracker();

    // The overshoot is dropped, not carried over. With an `Angle` of 60 and turns of 25, the sweep
    // reverses at 75 and then goes back by 75, so it does not drift while the turn stays the same.
    if (_angle > GetDefine().Angle) {
        _angle = 0.0f;
        _turnsLeft = !_turnsLeft;
    }
}

// The second template argument repeats the C++ base class, and a base is added before the types
// that derive from it.
void RegisterDarts(TypeModule& types) {
    types.Add<Dart>("AppCore.Darts.Dart").With(EntityAttribute(true));
    types.Add<ForwardDart, Dart>("AppCore.Darts.ForwardDart");
    types.Add<HitReturnDart, Dart>("AppCore.Darts.HitReturnDart");
    types.Add<ReturnDart, Dart>("AppCore.Darts.ReturnDart");
    types.Add<SpringBackDart, Dart>("AppCore.Darts.SpringBackDart");
    types.Add<RandomForwardDart, Dart>("AppCore.Darts.RandomForwardDart");
    types.Add<RandomTargetForwardDart, RandomForwardDart>("AppCore.Darts.RandomTargetForwardDart");
    types.Add<ScanRayDart, Dart>("AppCore.Darts.ScanRayDart");
}

} // namespace Wallkeep::AppCore
