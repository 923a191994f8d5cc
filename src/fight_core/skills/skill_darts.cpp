/*
 * Works out where a dart starts and where it flies, then has the fight controller add it. A launch
 * either tracks its target or flies to a fixed point, and both routes meet in LaunchDart. Only the
 * fixed route goes through AimDart, so dithering, path length and fixed height have no effect on a
 * tracking dart. Each step reads the skill's define. The start offset is added last, after the aim
 * has been settled. A launch can yield null, which callers must expect.
 */
#include "common/random/logic_random.h"
#include "common/random/random_extensions.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/darts/dart.h"
#include "fight_core/grids/rect_extensions.h"
#include "fight_core/grids/vector3_extensions.h"
#include "fight_core/skills/aiming.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {

using Vector3Extensions::TurnAboutUp;

namespace {

/// How far a target that lies right above or below the start is moved, to give the dart a heading.
constexpr float NudgeDistance = 0.1f;

Vector3 GetStartAnchor(const Skill& skill) {
    switch (skill.GetDefine().DartStartPositionMode) {
        case SkillDartStartPositionMode::FirePoint:
            return skill.GetActor().GetFirePoint();
        case SkillDartStartPositionMode::Node:
            return skill.GetActor().GetNode().GetPosition();
        case SkillDartStartPositionMode::FirePosition:
            return skill.GetFirePosition();
        case SkillDartStartPositionMode::Wall:
            return Require(Skill::GetFightController().GetCityWallActor(), "The city wall")
                .GetNode()
                .GetPosition();
    }
    // Reached only with a mode outside the four enumerators, since each of those returns above.
    return Vector3::Zero;
}

} // namespace

// The height is added to whichever anchor the mode picks: an anchor at Y 1 with a DartHeight of
// 0.5 starts the dart at Y 1.5. DartStartOffset is left out here because LaunchDart adds it.
Vector3 Skill::GetDartStartPosition() const {
    Vector3 position = GetStartAnchor(*this);
    position.Y += GetDefine().DartHeight;
    return position;
}

float Skill::GetDartRepeatInterval() const {
    return GetActor().GetCharacters().EvaluateByName(GetDefine().CharacterEffectName,
                                                     Models::CharacterType::RepeatInterval,
                                                     GetDefine().DartRepeatInterval, GetReader());
}

Dart* Skill::AddDart(std::string_view defineName, Vector3 startPos, const SkillTarget& target,
                     int order) {
    if (GetDefine().IsDartTrackTarget) {
        return AddDartWithTrackTarget(defineName, startPos, target, order);
    }
    // The fixed route hands LaunchDart no target actor, so the Target attach mode can only take
    // effect through the AttachDart call below. The target's actor may be null by then, which
    // AttachDart accepts.
    Dart* const dart = AddDartWithFixedTarget(defineName, startPos, target.GetPosition(), order);
    if (dart) {
        AttachDart(*dart, target.GetActor());
    }
    return dart;
}

Dart* Skill::AddDartWithTrackTarget(std::string_view defineName, Vector3 startPos,
                                    const SkillTarget& target, int order) {
    // A target that has lost its actor still gives a tracker, fixed at its last hit point, so the
    // dart is launched all the same.
    TargetTracker* const tracker = target.CreateTracker(GetDefine().DartTrackerPositionMode);
    return LaunchTrackingDart(defineName, startPos, *tracker, target.GetActor(), order);
}

Dart* Skill::AddDartWithTrackTarget(std::string_view defineName, Vector3 startPos, Actor& target,
                                    int order) {
    TargetTracker* const tracker =
        MovableTargetTracker::Create(&target, GetDefine().DartTrackerPositionMode);
    return LaunchTrackingDart(defineName, startPos, *tracker, &target, order);
}

Dart* Skill::AddDartWithFixedTarget(std::string_view defineName, Vector3 startPos,
                                    Vector3 targetPos, int order) {
    // Done before aiming, so that the heading is taken from the moved start. A start at x 2 and a
    // target at x 5 give a start at x 5, and the dart flies without sideways drift.
    if (GetDefine().IsDartStartPositionAlignX) {
        startPos.X = targetPos.X;
    }
    // AimDart sees the start without DartStartOffset, so the offset moves the start but not the
    // end. With an aim from (0, 0, 0) to (0, 0, 10) and an offset of (1, 0, 0), the dart flies
    // from (1, 0, 0) to (0, 0, 10).
    TargetTracker* const tracker = FixedTargetTracker::Create(AimDart(startPos, targetPos));
    return LaunchDart(defineName, startPos, *tracker, nullptr, order);
}

void Skill::AttachDart(Dart& dart, Actor* target) {
    const SkillDartAttachMode mode = GetDefine().DartAttachMode;
    if (mode == SkillDartAttachMode::Self && _actor) {
        dart.AttachActor(*_actor);
    } else if (mode == SkillDartAttachMode::Target && target) {
        dart.AttachActor(*target);
    }
}

Vector3 Skill::AimDart(Vector3 startPos, Vector3 targetPos) const {
    const SkillDefine& define = GetDefine();
    // Height is ignored here, since a target straight above or below gives no heading on the
    // ground. The nudged point is clamped to the hit border, so it may land less than
    // NudgeDistance away.
    if (startPos.X == targetPos.X && startPos.Z == targetPos.Z) {
        targetPos =
            RectExtensions::ClampPoint(GetFightController().HitBorder,
                                       Aiming::DrawPointAround(targetPos, NudgeDistance), 0.0f);
    }

    Vector3 direction =
        Aiming::DirectionOr(targetPos - startPos, GetActor().GetNode().GetDirection());
    // It draws even when there is no path length to make use of the direction.
    if (const float spread = define.AimingDithering; spread > 0.0f) {
        // A spread of 5 turns the heading by something between -5 and 5 degrees. Only the heading
        // turns. The target point moves with it only when the path length below rebuilds it from
        // the start.
        direction = TurnAboutUp(direction,
                                RandomExtensions::Next(LogicRandom::Instance(), -spread, spread));
    }
    if (define.DartPathLength > 0.0f) {
        targetPos = startPos + direction * define.DartPathLength;
    }
    if (define.IsFixedDartHeight) {
        // Comes last because the path length step also writes Y, and would otherwise lift or sink
        // the end along the heading.
        targetPos.Y = startPos.Y;
    }
    return targetPos;
}

Dart* Skill::LaunchTrackingDart(std::string_view defineName, Vector3 startPos,
                                TargetTracker& tracker, Actor* target, int order) {
    if (GetDefine().IsDartStartPositionAlignX) {
        // The tracker's x is read once, at launch, so a target that moves later does not shift the
        // start.
        startPos.X = tracker.GetPosition().X;
    }
    return LaunchDart(defineName, startPos, tracker, target, order);
}

Dart* Skill::LaunchDart(std::string_view defineName, Vector3 startPos, TargetTracker& tracker,
                        Actor* target, int order) {
    const SkillDefine& define = GetDefine();
    Dart* const dart = GetFightController().AddDart(
        defineName, GetActor(), &define, startPos + define.DartStartOffset, &tracker, order);
    // A dart can already be destroyed when AddDart returns. That case is reported as null, like a
    // dart that was never made, so nothing gets attached to it.
    if (!dart || dart->IsDestroyed()) {
        return nullptr;
    }
    AttachDart(*dart, target);
    return dart;
}

} // namespace Wallkeep::AppCore
