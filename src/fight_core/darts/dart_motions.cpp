/*
 * Implements the shapes a leg can take: jumps, straight lines, arcs, curves and circles. In each
 * frame a shape works out the node's next point and moves it there, and most shapes that have an
 * end call `Arrive` when they reach it. Rays, followers and circling motions do not arrive by
 * themselves, so something else must end them. Shapes that keep their own progress reset it in
 * `DoInit`, after the base class has stored the dart and the ends they read.
 */
#include "fight_core/darts/dart_motions.h"

#include <algorithm>

#include "common/timers/logic_time.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/darts/dart.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/grids/rect_extensions.h"
#include "fight_core/grids/vector3_extensions.h"

namespace Wallkeep::AppCore {
namespace {

constexpr float MaxPitch = 42.0f;

Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}

Vector3 QuadraticBezier(Vector3 start, Vector3 control, Vector3 dest, float t) {
    // Blends along both arms and then between the results. In one dimension, from 0 over 4 to 2, a
    // `t` of 0.5 gives 2 and 3, and so 2.5.
    return LerpUnclamped(LerpUnclamped(start, control, t), LerpUnclamped(control, dest, t), t);
}

/// `offset` beyond whichever end lies further its way.
float CalcControlPoint(float offset, float start, float dest) {
    // Between 1 and 5, an offset of 3 gives 8 and one of -3 gives -2.
    return (offset > 0.0f ? std::max(start, dest) : std::min(start, dest)) + offset;
}

} // namespace

void NoneDartMotion::DoUpdateLogic() {
    Arrive();
    AimAndMove(GetDestPos(), JumpSpeed);
}

void StayAtStartDartMotion::DoUpdateLogic() {
    Arrive();
    AimAndMove(GetStartPos(), JumpSpeed);
}

void RayDartMotion::DoUpdateLogic() {
    // Goes to the destination in every frame and so stays on one that moves, without turning the
    // node.
    GetNode().SetPosition(GetDestPos(), GetSpeedTo(GetDestPos()));
}

void FollowDartMotion::DoUpdateLogic() {
    const Vector3 point = GetOwnerCenter();
    AimAndMove(point, GetSpeedTo(point));
}

void LineDartMotion::DoUpdateLogic() {
    const std::optional<float> speed = TakeSpeed(Braking::KeepsFactor);
    if (!speed) {
        return;
    }
    const Vector3 from = GetNode().GetPosition();
    const float length = GetRemainingLength(from);
    const float step = TakeStep(*speed, length);
    // Taken from the node's present place, not from the leg's start, so the dart steers towards a
    // destination that moves.
    const Vector3 direction = (GetDestPos() - from).Normalized();
    Vector3 point = from + direction * step;

    if (GetDefine().EnabledBounce) {
        const Rect& border = Dart::GetFightController().HitBorder;
        // A dart outside the border flies straight on, and can bounce only after it has come in.
        if (border.Contains(from.XZ())) {
            point = Bounce(border, direction, step, length);
        }
    }
    // A bounce may have fired a skill, and that may have ended the dart.
    if (!IsDestroyed()) {
        AimAndMove(point, *speed);
    }
}

/// Where the step ends inside the border. A bounce sends the rest of the way along the reflection.
Vector3 LineDartMotion::Bounce(const Rect& border, Vector3 direction, float step, float length) {
    const Vector3 from = GetNode().GetPosition();
    const Vector3 straight = RectExtensions::ClampPoint(border, from + direction * step, 0.0f);
    const std::optional<Vector3> normal = RectExtensions::CheckInsideHit(border, from, straight);
    if (!normal) {
        return straight;
    }
    // A corner's normal is longer than 1, and is used as it is.
    const Vector3 reflected = Vector3::Reflect(direction, *normal).Normalized();
    // The whole step is made from `from` along the reflection, not split at the wall. A direction
    // of (0.6, 0, 0.8) and a normal of (-1, 0, 0) give (-0.6, 0, 0.8).
    const Vector3 point = RectExtensions::ClampPoint(border, from + reflected * step, 0.0f);
    Dart& dart = GetDart();
    // Moves the target ahead along the reflection, so that a dart that chases its tracker keeps to
    // the new course.
    dart.GetTracker().SetPosition(point + reflected * length);
    // Comes last, since it can end the dart; the point to return is already worked out.
    dart.NotifyBounce();
    return point;
}

void Parabola1DartMotion::DoUpdateLogic() {
    Node& node = GetNode();
    const Vector3 from = node.GetPosition();
    AimAt(GetDestPos());
    // Tilts the node away from the line to the destination by at most `MaxPitch`, so an `Angle` of
    // 60 counts as 42. As the step below follows the node's direction and the aim is renewed each
    // frame, the path bends towards the destination.
    node.Rotate(Vector3::Right, -Clamp(GetDefine().Angle, -MaxPitch, MaxPitch));
    if (const std::optional<float> speed = TakeSpeed(Braking::NegatesFactor)) {
        const float step = TakeStep(*speed, GetRemainingLength(from));
        node.SetPosition(from + node.GetDirection() * step, *speed);
    }
}

void Parabola2DartMotion::DoInit(Dart& dart, Vector3 startPos, Vector3 destPos, float accSpeed) {
    DartMotion::DoInit(dart, startPos, destPos, accSpeed);
    _offsetH = 0.0f;
    _offsetV = 0.0f;
    _rising = true;
    // The base class stores the destination without calling this hook, so the curve has to be
    // worked out here.
    DoDestPosChanged();
}

/// The offsets stay, so a destination that moves bends the rest of the flight.
void Parabola2DartMotion::DoDestPosChanged() {
    const Vector3 way = GetDestPos() - GetStartPos();
    const float height = GetDefine().Height;
    const float time = GetDart().GetDuration() * 0.5f;
    _distanceH = way.XZ().Magnitude();
    _directionH = Vector3(way.X, 0.0f, way.Z).Normalized();
    if (_distanceH > 0.0f) {
        // Solves for the peak at `half` and the destination at `whole`.
        const float whole = _distanceH;
        const float half = whole * 0.5f;
        const float wholeSquared = whole * whole;
        const float halfSquared = half * half;
        // The height at distance x is -(a * x * x + b * x). For a distance of 10, a height of 4
        // and level ends, `_b` is -1.6 and `_a` is 0.16, which gives 4 at 5 and 0 at 10. The
        // divisor is never 0 in exact terms, as the distance is above 0.
        _b = (wholeSquared * height - halfSquared * way.Y) /
             (whole * halfSquared - half * wholeSquared);
        _a = (height + half * _b) / -halfSquared;
        _speedH = whole / time;
    } else {
        _speedV = height / time;
    }
}

void Parabola2DartMotion::DoUpdateLogic() {
    if (_distanceH > 0.0f) {
        StepAcross();
    } else {
        StepUpAndDown();
    }
}

void Parabola2DartMotion::StepAcross() {
    // Uses the speed derived from the dart's duration, so the define's `Speed` and the
    // acceleration play no part.
    const float speed = ScaleSpeed(_speedH);
    _offsetH += speed * LogicTime::IntervalSeconds;
    if (_offsetH > _distanceH) {
        // Held at the full distance, so that the last step ends on the destination and not beyond
        // it.
        _offsetH = _distanceH;
        Arrive();
    }
    Vector3 point = GetStartPos() + _directionH * _offsetH;
    point.Y -= _a * (_offsetH * _offsetH) + _b * _offsetH;
    AimAndMove(point, speed);
}

void Parabola2DartMotion::StepUpAndDown() {
    const float speed = ScaleSpeed(_speedV);
    const float step = speed * LogicTime::IntervalSeconds;
    if (_rising) {
        _offsetV += step;
        // With a `Height` of 3 and steps of 2, the offsets run 2, 3, 1, 0: each end is clamped,
        // and the dart arrives at the second.
        if (_offsetV > GetDefine().Height) {
            _offsetV = GetDefine().Height;
            _rising = false;
        }
    } else {
        _offsetV -= step;
        if (_offsetV <= 0.0f) {
            _offsetV = 0.0f;
            Arrive();
        }
    }
    Vector3 point = GetStartPos();
    point.Y += _offsetV;
    AimAndMove(point, speed);
}

void BezierDartMotion::DoInit(Dart& dart, Vector3 startPos, Vector3 destPos, float accSpeed) {
    DartMotion::DoInit(dart, startPos, destPos, accSpeed);
    _distance = 0.0f;
}

void BezierDartMotion::DoUpdateLogic() {
    const std::optional<float> speed = TakeSpeed(Braking::NegatesFactor);
    if (!speed) {
        return;
    }
    // Measured from the start, so `t` is the share of the whole way. When the destination moves,
    // the same `_distance` gives another `t`.
    const float length = GetRemainingLength(GetStartPos());
    // Keeps the division below from a length of 0, which comes up when the destination lies within
    // `AheadDistance` of the start.
    if (length == 0.0f) {
        Arrive();
        AimAndMove(GetDestPos(), *speed);
        return;
    }
    _distance += *speed * LogicTime::IntervalSeconds;
    // Progress is counted along the straight line between the ends, so on a bent curve the node
    // covers more ground than `speed` says. The last `t` may pass 1, and the curve is then
    // followed slightly beyond the destination.
    const float t = _distance / length;
    if (t >= 1.0f) {
        Arrive();
    }
    AimAndMove(GetPoint(t), *speed);
}

Vector3 BezierDartMotion::GetControlPoint(std::size_t index, float share) const {
    const DartDefine& define = GetDefine();
    const Vector3 start = GetStartPos();
    const Vector3 dest = GetDestPos();
    Vector3 point = LerpUnclamped(start, dest, share);
    // Without an offset the point stays on the straight line, so a curve with no control points is
    // a straight flight.
    if (index >= define.ControlPoints.size()) {
        return point;
    }
    const float offset = define.ControlPoints[index];
    switch (define.ControlAxis) {
        case DartControlAxis::X:
            point.X = CalcControlPoint(offset, start.X, dest.X);
            break;
        case DartControlAxis::Y:
            point.Y = CalcControlPoint(offset, start.Y, dest.Y);
            break;
        case DartControlAxis::Z:
            point.Z = CalcControlPoint(offset, start.Z, dest.Z);
            break;
    }
    return point;
}

Vector3 BezierN2DartMotion::GetPoint(float t) const {
    return QuadraticBezier(GetStartPos(), GetControlPoint(0, 0.5f), GetDestPos(), t);
}

Vector3 BezierN3DartMotion::GetPoint(float t) const {
    const Vector3 first = GetControlPoint(0, 1.0f / 3.0f);
    const Vector3 second = GetControlPoint(1, 2.0f / 3.0f);
    // Blending the three arms first leaves a quadratic curve, which makes the whole a cubic one.
    return QuadraticBezier(LerpUnclamped(GetStartPos(), first, t), LerpUnclamped(first, second, t),
                           LerpUnclamped(second, GetDestPos(), t), t);
}

void SurroundDartMotion::DoInit(Dart& dart, Vector3 startPos, Vector3 destPos, float accSpeed) {
    DartMotion::DoInit(dart, startPos, destPos, accSpeed);
    // The centre has the height of the start, so the spoke is level and the circle stays at that
    // height.
    const Vector3 offset = startPos - GetOwnerCenter();
    _radius = offset.Magnitude();
    _spoke = offset.Normalized();
}

void SurroundDartMotion::DoUpdateLogic() {
    const DartDefine& define = GetDefine();
    _radius += define.SurroundRadiusSpeed * LogicTime::IntervalSeconds;
    // `Speed` is an angle per second here, and the dart's speed factor and `MinSpeed` apply to
    // that angle.
    const float angle = ScaleSpeed(define.Speed) * LogicTime::IntervalSeconds;
    _spoke = Vector3Extensions::TurnAboutUp(_spoke, angle);
    const Vector3 point = GetCenter() + _spoke * _radius;
    AimAndMove(point, GetSpeedTo(point));
}

void SurroundStayDartMotion::DoInit(Dart& dart, Vector3 startPos, Vector3 destPos, float accSpeed) {
    SurroundDartMotion::DoInit(dart, startPos, destPos, accSpeed);
    // Taken once, so the circle stays where the owner was when the leg began.
    _centerPos = GetOwnerCenter();
}

} // namespace Wallkeep::AppCore
