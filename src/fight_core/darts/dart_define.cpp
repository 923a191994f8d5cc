/*
 * Lists the fields of a dart's define for the field table, on top of those of GameDefine. Fields
 * that hold a time carry a shared range; speeds, radii, angles and counts are entered without one.
 */
#include "fight_core/darts/dart_define.h"

#include "base/record.h"

namespace Wallkeep::AppCore {

void DartDefine::DescribeFields(FieldTable<DartDefine>& fields) {
    fields.Base<GameDefine>();
    WALLKEEP_FIELD(fields, IsAdjustPrefabCenter);
    WALLKEEP_FIELD(fields, MotionMode);
    WALLKEEP_FIELD(fields, DisableEffects);
    WALLKEEP_FIELD(fields, DisableLookAt);
    WALLKEEP_FIELD(fields, EnabledOutOfArea);
    WALLKEEP_FIELD(fields, Speed);
    WALLKEEP_FIELD(fields, MinSpeed);
    WALLKEEP_FIELD(fields, AccSpeed);
    WALLKEEP_FIELD(fields, DecSpeed);
    WALLKEEP_FIELD(fields, Height);
    // Each range concerns one field alone. A Duration of 8 beside a MaxDuration of 5 is not
    // compared here; ClampDuration cuts it to 5 when the dart computes its life time.
    WALLKEEP_FIELD(fields, Duration).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, MaxDuration).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, DurationStay).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, Angle);
    WALLKEEP_FIELD(fields, AngleDirection);
    WALLKEEP_FIELD(fields, ControlPoints);
    WALLKEEP_FIELD(fields, ControlAxis);
    WALLKEEP_FIELD(fields, Radius);
    // Dart::SetRadius applies this cap only if it is positive, and Dart::UpdateRadius ignores a
    // RadiusSpeed of 0 or less.
    WALLKEEP_FIELD(fields, MaxRadius);
    WALLKEEP_FIELD(fields, RadiusSpeed);
    WALLKEEP_FIELD(fields, IsAlignRadius);
    WALLKEEP_FIELD(fields, HitDelay).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, HitValidTime).Within(ShortestDefineSeconds, LongestDefineSeconds);
    // A 0 means no limit only while the owner adds nothing: with a DartHitTimes of 2 the budget
    // becomes 2.
    WALLKEEP_FIELD(fields, HitTimes);
    WALLKEEP_FIELD(fields, AheadDistance);
    WALLKEEP_FIELD(fields, SpringBackDistance);
    WALLKEEP_FIELD(fields, SurroundRadiusSpeed);
    WALLKEEP_FIELD(fields, EnabledBounce);
    WALLKEEP_FIELD(fields, RandomInterval).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, EnabledCheckHit);
    WALLKEEP_FIELD(fields, CheckHitMode);
    WALLKEEP_FIELD(fields, HitCdTime).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, StayTime).Within(ShortestDefineSeconds, LongestDefineSeconds);
    WALLKEEP_FIELD(fields, AttachOnHit);
    WALLKEEP_FIELD(fields, StartBuffs);
    WALLKEEP_FIELD(fields, HitBuffs);
    WALLKEEP_FIELD(fields, Skill);
    // The fire switches have no effect while Skill is empty, since Dart::DoInit then creates no
    // child skill.
    WALLKEEP_FIELD(fields, FireOnFinish);
    WALLKEEP_FIELD(fields, FireOnHit);
    WALLKEEP_FIELD(fields, FireOnBounce);
    WALLKEEP_FIELD(fields, ExcludeTrackTargetOnFire);
    WALLKEEP_FIELD(fields, ExcludeHitTargetOnFire);
    WALLKEEP_FIELD(fields, Link);
    WALLKEEP_FIELD(fields, LinkStartMode);
    WALLKEEP_FIELD(fields, RayEffect);
    WALLKEEP_FIELD(fields, RayEffectScale);
    WALLKEEP_FIELD(fields, LookForRange);
    WALLKEEP_FIELD(fields, For2D);
    WALLKEEP_FIELD(fields, UpdatePositionByECS);
    WALLKEEP_FIELD(fields, IsECSDart);
    WALLKEEP_FIELD(fields, MeshIndex);
    WALLKEEP_FIELD(fields, MaterialIndex);
}

} // namespace Wallkeep::AppCore
