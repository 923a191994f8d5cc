/*
 * Brings a monster to the wall and casts its special skills on the way or once there. `_stopWalk`
 * links the two halves: a skill in range may set it and halt the monster, and a skill out of range
 * clears it, so that a later think can walk on.
 */
#include "roguelike/ai/monster_ai.h"

#include "base/small_vector.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

float GetWallLine() {
    return AppCore::FightCoreHelper::GetFightController().HitBorder.GetYMin();
}

void WalkToWall(Actor& actor) {
    // An actor that already walks keeps its goal.
    if (actor.GetState() != AppCore::ActorState::Walk) {
        Vector3 destination = actor.GetNode().GetPosition();
        // With the wall line at -5, a radius of 0.5 and an offset of 0.2, the centre is sent to
        // -4.3. X stays, so the path is straight.
        destination.Z =
            GetWallLine() + (actor.GetRadius() + actor.GetDefine().ArrivedCityWallOffset);
        actor.WalkTo(destination);
    }
}

/// A range of 0 or less has no limit.
bool IsWallInRange(const Actor& actor, float fireRange) {
    // Measured from the front edge: at Z 3 with a radius of 0.5 and a range of 2, the reach ends
    // at 0.5, so a line at 1 is in range and one at 0 is not.
    return fireRange <= 0.0f ||
           GetWallLine() >= actor.GetNode().GetPosition().Z - actor.GetRadius() - fireRange;
}

} // namespace

void MonsterAI::DoInit(const AppCore::AIDefine& define, Transform* parent, Actor& actor) {
    AI::DoInit(define, parent, actor);
    _stopWalk = false;
}

void MonsterAI::DoThink() {
    Actor& actor = GetActor();
    if (!_stopWalk && !actor.IsArrivedCityWall()) {
        WalkToWall(actor);
    }
    for (const Handle<Skill>& skill : SmallVector<Handle<Skill>>(actor.GetSpecialSkills())) {
        if (skill) {
            TrySkill(actor, *skill);
        }
    }
}

void MonsterAI::TrySkill(Actor& actor, Skill& skill) {
    if (!IsWallInRange(actor, skill.GetFireRange())) {
        _stopWalk = false;
        return;
    }
    if (!_stopWalk && skill.GetDefine().AllowStopWalk) {
        _stopWalk = true;
        actor.Stand(true);
    }
    if (Actor* wall = GetFightController().GetCityWallActor()) {
        skill.Fire(*wall);
    }
}

} // namespace Wallkeep::DuruderuzOdov
