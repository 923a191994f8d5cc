/*
 * Lays out darts by geometry or chance instead of one per target. The volley kinds set their
 * starting direction in `InitVolley` and take one step of the pattern in each `DoShoot`, so the
 * direction kept between shots is the state that carries the pattern. The other two derive from
 * `LongFire` directly, count their own shots, and must call `FireFinish` themselves after the last
 * one.
 */
#include "fight_core/skills/long_fires/pattern_long_fires.h"

#include "common/random/logic_random.h"
#include "common/random/random_extensions.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/grids/rect_extensions.h"
#include "fight_core/grids/vector3_extensions.h"
#include "fight_core/skills/aiming.h"
#include "fight_core/skills/skill_kinds.h"

namespace Wallkeep::AppCore {

using Vector3Extensions::TurnAboutUp;

namespace {

/// In degrees.
float DivideCircle(std::int64_t parts) {
    // Four parts give 90 degrees. The count must not be zero.
    return 360.0f / static_cast<float>(parts);
}

} // namespace

RandomTargetPosDartLongFire::RandomTargetPosDartLongFire()
    : VolleyLongFire({"RandomTargetPosDartLongFire.DartShotTimer",
                      "RandomTargetPosDartLongFire.DartRepeatTimer"}) {}

// Clears what a pooled emitter remembers of its earlier cast. Without targets from the start, the
// darts therefore go to the world's origin, with a radius of 0.
void RandomTargetPosDartLongFire::DoInit(LongSkill& skill) {
    VolleyLongFire::DoInit(skill);
    _lastTargetPos = Vector3::Zero;
    _lastTargetRadius = 0.0f;
}

void RandomTargetPosDartLongFire::DoShoot() {
    if (GetTargets().empty()) {
        ShootBesideLastTarget();
    } else {
        ShootAt(*RandomExtensions::Range(LogicRandom::Instance(), GetTargets()));
    }
}

void RandomTargetPosDartLongFire::ShootAt(const SkillTarget& target) {
    // Remembered before the shot, for later shots that find the list empty. A target whose actor
    // is gone updates the position but keeps the earlier radius; an actor of radius 0.5 sets it to
    // 1.
    _lastTargetPos = target.GetPosition();
    if (const Actor* actor = target.GetActor()) {
        _lastTargetRadius = 2.0f * actor->GetRadius();
    }
    if (GetDefine().IsDartTrackTarget) {
        AddDartWithTrackTarget(GetDartStartPosition(), target);
    } else {
        AddDartWithFixedTarget(GetDartStartPosition(), _lastTargetPos);
    }
}

void RandomTargetPosDartLongFire::ShootBesideLastTarget() {
    // The point is clamped after the draw, because a target near the hit border could otherwise
    // draw it outside.
    const Vector3 point = RectExtensions::ClampPoint(
        Skill::GetFightController().HitBorder,
        Aiming::DrawPointAround(_lastTargetPos, _lastTargetRadius), _lastTargetRadius);
    AddDartWithFixedTarget(GetDartStartPosition(), point);
}

RotateDirectionLongFire::RotateDirectionLongFire()
    : VolleyLongFire(
          {"RotateDirectionLongFire.DartShotTimer", "RotateDirectionLongFire.DartRepeatTimer"}) {}

// Starting afresh here keeps the turns of one volley out of the next. With no angle in the define,
// 12 shots per volley give steps of 30 degrees, or -30 when `DartRotateAxisDirection` is off.
void RotateDirectionLongFire::InitVolley() {
    const SkillDefine& define = GetDefine();
    _shotDirection = define.IsDartRotateAxisRandomStartDirection
                         ? Aiming::DrawPointAround(Vector3::Zero, 1.0f).Normalized()
                         : Vector3::Forward;
    const float step = define.DartRotateAxisAngle != 0.0f ? define.DartRotateAxisAngle
                                                          : DivideCircle(GetShotsPerVolley());
    _angle = define.DartRotateAxisDirection ? step : -step;
}

void RotateDirectionLongFire::DoShoot() {
    // Shooting comes before turning, so the first dart flies along the start direction itself.
    AddDartWithDirection(GetDartStartPosition(), _shotDirection, 1.0f);
    _shotDirection = TurnAboutUp(_shotDirection, _angle);
}

SymmetryDirectionDartLongFire::SymmetryDirectionDartLongFire()
    : VolleyLongFire({"SymmetryDirectionDartLongFire.DartShotTimer",
                      "SymmetryDirectionDartLongFire.DartRepeatTimer"}) {}

// The owner's facing takes precedence over the offset angle, and an offset of zero or less leaves
// the axis at +z. The facing is read once per volley, so an owner who turns midway does not bend
// the star.
void SymmetryDirectionDartLongFire::InitVolley() {
    const SkillDefine& define = GetDefine();
    if (define.IsDartSymForward) {
        _startDirection = GetOwnerDirection();
    } else if (define.DartSymAxisOffsetAngle > 0.0f) {
        _startDirection = TurnAboutUp(Vector3::Forward, define.DartSymAxisOffsetAngle);
    } else {
        _startDirection = Vector3::Forward;
    }
    _shotDirection = _startDirection;
}

// Even shots go along the axis and odd ones go back along it. Three axes make 6 directions: shots
// 0 and 1 fly at 0 and 180 degrees, 2 and 3 at 60 and 240, 4 and 5 at 120 and 300.
void SymmetryDirectionDartLongFire::DoShoot() {
    const std::int64_t directionCount = std::int64_t{2} * GetDefine().DartSymAxisCount;
    const int shot = GetShotsMadeInVolley();
    const bool completesAxis = shot % 2 == 1;
    AddDartWithDirection(GetDartStartPosition(), completesAxis ? -_shotDirection : _shotDirection,
                         1.0f);

    // A single axis needs no turn. The test also keeps a count of zero away from the remainder and
    // the division below.
    if (completesAxis && directionCount > 2) {
        const bool completesStar = (shot + 1) % directionCount == 0;
        // A finished star goes back to the stored direction, not by a further turn, so rounding
        // does not carry over into the next star.
        _shotDirection = completesStar ? _startDirection
                                       : TurnAboutUp(_shotDirection, DivideCircle(directionCount));
    }
}

void SurroundDartLongFire::DoExecute() {
    const int count = GetDartCount();
    const float radius = GetDefine().DartSurroundRadius;
    Vector3 direction = Vector3::Forward;
    // With 4 darts and a radius of 2, the first starts 2 in front along +z and the others follow
    // at 90 degree steps. `IsDestroyed` is asked before each pass because the start position needs
    // the skill.
    for (int shot = 0; shot < count && !IsDestroyed(); ++shot) {
        AddDartWithDirection(GetDartStartPosition() + direction * radius, direction, 1.0f);
        direction = TurnAboutUp(direction, DivideCircle(count));
    }
    FireFinish();
}

void FollowDartLongFire::DoInit(LongSkill& skill) {
    LongFire::DoInit(skill);
    _totalCount = 0;
    _shottedCount = 0;
    // Empty when the define sets no pause; `DoExecute` then shoots everything in one go.
    _dartShotTimer = CreateShotTimer("FollowDartLongFire.DartShotTimer",
                                     Bind<&FollowDartLongFire::DartShotTimerTick>(this));
}

void FollowDartLongFire::DoDestroy() {
    // The timer is bound to this emitter, so it must be gone before the emitter is reused.
    _dartShotTimer.Reset();
    LongFire::DoDestroy();
}

void FollowDartLongFire::DoExecute() {
    _totalCount = GetDartCount();
    // With a timer, the last tick finishes the fire. A count of zero skips both the timer and the
    // loop and finishes at once.
    if (HasPendingDarts() && _dartShotTimer) {
        _dartShotTimer->Start();
        return;
    }
    while (HasPendingDarts() && !IsDestroyed()) {
        Shoot();
    }
    FireFinish();
}

void FollowDartLongFire::Shoot() {
    const Vector3 start = GetDartStartPosition();
    AddDartWithFixedTarget(start, start);
    // Counted after the dart is made, so the shot is still pending while that call runs, and an
    // earlier dart that ends in it does not end the emitter.
    ++_shottedCount;
}

void FollowDartLongFire::DartShotTimerTick() {
    Shoot();
    // `IsDestroyed` comes first, since destruction has released the timer that is stopped here.
    if (!IsDestroyed() && !HasPendingDarts()) {
        _dartShotTimer->Stop();
        FireFinish();
    }
}

} // namespace Wallkeep::AppCore
