/*
 * Holds what the shapes of flight share: the two ends of a leg, its gained speed, and the helpers
 * that turn speed into a step. `UpdateLogic` adds the acceleration and calls the shape's
 * `DoUpdateLogic`, which typically takes a speed, limits the step and moves the node. Once a step
 * calls `Arrive`, further updates do nothing, and only `DoInit` makes the motion fly again.
 */
#include "fight_core/darts/dart_motion.h"

#include <algorithm>

#include "common/pools/object_pool.h"
#include "common/timers/logic_time.h"
#include "fight_core/actors/actor.h"
#include "fight_core/darts/dart.h"

namespace Wallkeep::AppCore {

// Motions are pooled, so each field has to be set again here.
void DartMotion::DoInit(Dart& dart, Vector3 startPos, Vector3 destPos, float accSpeed) {
    _dart = &dart;
    _arrived = false;
    _startPos = startPos;
    _destPos = destPos;
    _direction = (destPos - startPos).Normalized();
    _accSpeed = accSpeed;
    _accSpeedDelta = 0.0f;
    if (GetDefine().IsAlignRadius) {
        dart.OnRadiusChanged += Bind<&DartMotion::AlignWithRadius>(this);
    }
}

void DartMotion::Destroy() {
    ObjectPool::Instance().Return(this);
}

void DartMotion::DoDestroy() {
    // Must come before `_dart` is cleared, as `GetDart` throws from then on.
    GetDart().OnRadiusChanged -= Bind<&DartMotion::AlignWithRadius>(this);
    _dart = nullptr;
}

void DartMotion::UpdateLogic() {
    if (!_arrived) {
        // Speed grows before the step: a `Speed` of 5 with an acceleration of 10 and frames of 0.1
        // s makes the first step at 6.
        _accSpeedDelta += _accSpeed * LogicTime::IntervalSeconds;
        DoUpdateLogic();
    }
}

void DartMotion::SetDestPos(Vector3 destPos) {
    if (destPos == _destPos) {
        return;
    }
    _destPos = destPos;
    // Measured from the leg's start, not from where the node is now.
    _direction = (destPos - _startPos).Normalized();
    DoDestPosChanged();
}

void DartMotion::AlignWithRadius(Dart& /*dart*/, float /*oldRadius*/, float newRadius) {
    _startPos.Y = newRadius;
    _destPos.Y = newRadius;
}

const DartDefine& DartMotion::GetDefine() const {
    return GetDart().GetDefine();
}

Node& DartMotion::GetNode() const {
    return GetDart().GetNode();
}

Vector3 DartMotion::GetOwnerCenter() const {
    const Vector3 owner = GetDart().GetActor().GetNode().GetPosition();
    return {owner.X, _startPos.Y, owner.Z};
}

std::optional<float> DartMotion::TakeSpeed(Braking braking) {
    const DartDefine& define = GetDefine();
    const float speed = define.Speed + _accSpeedDelta;
    // Tested before `MinSpeed` applies, which would otherwise keep a stopped dart moving. A
    // `Speed` of 10 and a change of -12 give -2, so the motion arrives without a step.
    if (speed < 0.0f) {
        Arrive();
        return std::nullopt;
    }
    // Not a slip: the negated factor drops a braking curve to its `MinSpeed` at once.
    const bool negate =
        braking == Braking::NegatesFactor && _accSpeedDelta < 0.0f && !define.DisableEffects;
    return ScaleSpeed(negate ? -speed : speed);
}

float DartMotion::ScaleSpeed(float speed) const {
    return std::max(GetDefine().MinSpeed, speed * GetDart().GetSpeedFactor());
}

float DartMotion::GetRemainingLength(Vector3 from) const {
    return std::max(0.0f, Vector3::Distance(from, _destPos) - GetDefine().AheadDistance);
}

float DartMotion::TakeStep(float speed, float length) {
    const float step = speed * LogicTime::IntervalSeconds;
    // A step of exactly `length` does not arrive yet; the next one, with no length left, does.
    if (step > length) {
        Arrive();
        return length;
    }
    return step;
}

float DartMotion::GetSpeedTo(Vector3 point) const {
    return Vector3::Distance(GetNode().GetPosition(), point) / LogicTime::IntervalSeconds;
}

void DartMotion::AimAt(Vector3 point) const {
    if (!GetDefine().DisableLookAt) {
        GetNode().LookAt(point);
    }
}

void DartMotion::AimAndMove(Vector3 point, float speed) const {
    Node& node = GetNode();
    // Aims first, because after the move the node would already be at the point it should face.
    AimAt(point);
    node.SetPosition(point, speed);
}

} // namespace Wallkeep::AppCore
