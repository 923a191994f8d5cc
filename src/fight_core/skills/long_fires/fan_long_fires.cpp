/*
 * Fires darts in volleys whose kinds differ in how a shot gets its direction. DoShoot spreads the
 * shots of a group to both sides of that direction, widening step by step. The aimed kinds pick a
 * target or point in InitShot, and AimAt turns it into the stored direction and distance.
 */
#include "fight_core/skills/long_fires/fan_long_fires.h"

#include <algorithm>

#include "common/random/logic_random.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/controllers/random_points.h"
#include "fight_core/grids/vector3_extensions.h"
#include "fight_core/skills/aiming.h"
#include "fight_core/skills/skill_kinds.h"

namespace Wallkeep::AppCore {

using Vector3Extensions::TurnAboutUp;

UnidirectionalDartLongFire::UnidirectionalDartLongFire()
    : VolleyLongFire({"UnidirectionalDartLongFire.DartShotTimer",
                      "UnidirectionalDartLongFire.DartRepeatTimer"}) {}

void UnidirectionalDartLongFire::DoShoot() {
    const SkillDefine& define = GetDefine();
    const int shot = GetShotsMadeInVolley();
    // With a DartShotCount of 3, shot 4 takes place 1 of the second fan. With a count of 0 the
    // shot number itself is the place, so the fan goes on widening.
    const int place = define.DartShotCount > 0 ? shot % define.DartShotCount : shot;
    if (place == 0) {
        _shotSpacing = 0.0f;
        _shotAngle = 0.0f;
    }

    const bool isOdd = place % 2 == 1;
    const float side = isOdd ? 1.0f : -1.0f;
    Vector3 direction = GetShotDirection();
    const Vector3 start =
        GetDartStartPosition() + Vector3::Cross(direction, Vector3::Up) * (side * _shotSpacing);
    if (_shotAngle > 0.0f) {
        direction = TurnAboutUp(direction, side * _shotAngle);
    }
    AddDartWithDirection(start, direction, GetShotDistance());

    // Widening after even places only gives each width to a pair. A spacing of 1 puts places 0 to
    // 4 at 0, +1, -1, +2 and -2, and the angle grows alike. A destroyed fire stops here, without
    // asking its skill.
    if (!isOdd && !IsDestroyed()) {
        _shotSpacing += define.DartShotSpacing;
        _shotAngle += define.DartShotAngle +
                      GetSkill().GetCharacterValue(Models::CharacterType::DartShotAngle);
    }
}

Vector3 FixedDirectionDartLongFire::GetShotDirection() const {
    return GetDefine().DartFixedDirection;
}

void AimedDartLongFire::AimAt(Vector3 point, Vector3 fallback) {
    const Vector3 offset = point - GetDartStartPosition();
    _shotDirection = Aiming::DirectionOr(offset, fallback);
    // The distance is the real one even when the fallback gives the direction.
    _shotDistance = offset.Magnitude();
}

void AimedDartLongFire::AimAt(const SkillTarget* target) {
    if (target) {
        AimAt(target->GetPosition(), GetOwnerDirection());
    } else {
        _shotDirection = GetOwnerDirection();
        _shotDistance = 1.0f;
    }
}

void NearestTargetDartLongFire::InitShot() {
    const Vector3 start = GetDartStartPosition();
    const auto nearest = std::ranges::min_element(GetTargets(), {}, [&](const SkillTarget* target) {
        return Vector3::Distance(start, target->GetPosition());
    });
    // For an empty list the search yields the end, which must not be dereferenced. Among equally
    // near targets the first wins.
    AimAt(GetTargets().empty() ? nullptr : *nearest);
}

void RandomTargetDartLongFire::InitShot() {
    const SkillTargetList& targets = GetTargets();
    // An empty list takes no draw from the generator.
    AimAt(targets.empty() ? nullptr : RandomExtensions::Range(LogicRandom::Instance(), targets));
}

void OrderedTargetDartLongFire::InitShot() {
    const SkillTargetList& targets = GetTargets();
    // The targets take turns: with 3 of them, a count of 4 picks index 1.
    AimAt(targets.empty() ? nullptr
                          : targets[static_cast<std::size_t>(GetShotsMade()) % targets.size()]);
}

void RandomDirectionDartLongFire::InitShot() {
    AimAt(Aiming::DrawPointAround(GetDartStartPosition(), 1.0f), GetOwnerDirection());
}

void RandomPosDartLongFire::InitShot() {
    const Rect& border = Skill::GetFightController().HitBorder;
    AimAt(RandomExtensions::Next(LogicRandom::Instance(), border, 0.0f), Vector3::Zero);
}

} // namespace Wallkeep::AppCore
