#pragma once

#include <string>
#include <vector>

#include "base/enums.h"
#include "fight_core/entities/game_define.h"

namespace Wallkeep::AppCore {

/// The shape of a dart's path. With `Undefined` it neither moves nor arrives.
enum class DartMotionMode {
    Undefined,
    None,
    Line,
    Parabola1,
    Parabola2,
    BezierN2,
    BezierN3,
    Surround,
    SurroundStay,
    Follow,
    StayAtStart,
    Ray,
};
WALLKEEP_ENUM(DartMotionMode, Undefined, None, Line, Parabola1, Parabola2, BezierN2, BezierN3,
              Surround, SurroundStay, Follow, StayAtStart, Ray);

enum class DartControlAxis { X, Y, Z };
WALLKEEP_ENUM(DartControlAxis, X, Y, Z);

/// What a dart tests for hits in a frame.
enum class CheckHitMode {
    /// The way that it has just covered.
    Any,
    /// The same, until it has arrived.
    OnlyMoving,
    /// The place where it is, once it has arrived.
    OnlyArrived,
    /// The whole line from its start to its target: a beam.
    All,
};
WALLKEEP_ENUM(CheckHitMode, Any, OnlyMoving, OnlyArrived, All);

/// `DartStartPos` is where the dart is now, so that link shrinks as the dart flies.
enum class DartLinkStartMode { DartStartPos, ActorNodePos, ActorFirePoint };
WALLKEEP_ENUM(DartLinkStartMode, DartStartPos, ActorNodePos, ActorFirePoint);

/// What a dart is made from. Times are in seconds and angles in degrees.
struct DartDefine : GameDefine {
    /// Lifts the template by the radius.
    bool IsAdjustPrefabCenter = false;
    DartMotionMode MotionMode{};
    /// The owner's attributes change neither the radius nor the speeds.
    bool DisableEffects = false;
    bool DisableLookAt = false;
    /// Without it, leaving the largest fight area finishes the dart.
    bool EnabledOutOfArea = false;

    /// Units per second; degrees per second for what circles or scans.
    float Speed = 0.0f;
    float MinSpeed = 0.0f;
    float AccSpeed = 0.0f;
    /// The acceleration of the first of two legs. It takes a negative value to slow that down.
    float DecSpeed = 0.0f;
    /// The peak of `Parabola2` above its start.
    float Height = 0.0f;

    /// The life time, scaled by the owner's `Duration`; 0 for no limit.
    float Duration = 0.0f;
    float MaxDuration = 0.0f;
    /// How long the dart stays on after its life time. The owner's `DurationStay` is added.
    float DurationStay = 0.0f;

    /// The sweep of a `ScanRayDart`, or the pitch of `Parabola1`.
    float Angle = 0.0f;
    /// The sweep begins at its right end.
    bool AngleDirection = false;
    /// How far each control point of a Bezier motion lies beyond the ends, along `ControlAxis`. A
    /// point without a value stays on the straight line.
    std::vector<float> ControlPoints;
    DartControlAxis ControlAxis{};

    /// The hit radius, scaled by the owner's `AttackRange`.
    float Radius = 0.0f;
    float MaxRadius = 0.0f;
    float RadiusSpeed = 0.0f;
    /// The dart flies at the height of its radius.
    bool IsAlignRadius = false;

    /// Hits are tested from this age on, and for `HitValidTime` if that is positive.
    float HitDelay = 0.0f;
    float HitValidTime = 0.0f;
    /// The hit budget, to which the owner's `DartHitTimes` is added; 0 for no limit.
    int HitTimes = 0;

    /// The dart arrives this far before its destination.
    float AheadDistance = 0.0f;
    float SpringBackDistance = 0.0f;
    float SurroundRadiusSpeed = 0.0f;
    /// The `Line` motion bounces off the hit border.
    bool EnabledBounce = false;
    /// How often the random kinds pick a new destination.
    float RandomInterval = 0.0f;

    bool EnabledCheckHit = false;
    AppCore::CheckHitMode CheckHitMode{};
    /// Between two hits on one target. Without it a target is hit in every frame.
    float HitCdTime = 0.0f;
    /// The pause between the legs of a `ReturnDart` or a `SpringBackDart`.
    float StayTime = 0.0f;
    /// Drags the targets along.
    bool AttachOnHit = false;
    // The simulation reads neither.
    std::vector<std::string> StartBuffs;
    std::vector<std::string> HitBuffs;

    /// The child skill, which fires where the dart is.
    std::string Skill;
    bool FireOnFinish = false;
    /// At the first hit only.
    bool FireOnHit = false;
    bool FireOnBounce = false;
    bool ExcludeTrackTargetOnFire = false;
    bool ExcludeHitTargetOnFire = false;

    /// A link to the target, as wide as the dart.
    std::string Link;
    DartLinkStartMode LinkStartMode{};
    /// The resource name of an effect that points from the start at the target.
    std::string RayEffect;
    /// Its x is multiplied by the dart's diameter.
    Vector3 RayEffectScale = Vector3::One;
    /// How far a `RandomTargetForwardDart` looks for its next target.
    float LookForRange = 0.0f;

    bool For2D = false;
    /// An outside renderer moves the root object.
    bool UpdatePositionByECS = false;
    /// The same, and there is a root object even without a template.
    bool IsECSDart = false;
    // For that renderer.
    int MeshIndex = 0;
    int MaterialIndex = 0;

    float ClampDuration(float duration) const {
        return MaxDuration > 0.0f && duration > MaxDuration ? MaxDuration : duration;
    }

    static void DescribeFields(FieldTable<DartDefine>& fields);
};

} // namespace Wallkeep::AppCore
