/*
 * Takes a monster through a one-way chain of states, at most one step per think. A new state shows
 * its effect only on the next think, because each case finishes its own move after changing it.
 * The normal skill is tried before the step, and again when it leaves its cool-down, whatever the
 * state.
 */
#include "roguelike/ai/death_rush_monster_ai.h"

#include "base/finally.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/grids/vector3_extensions.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::DuruderuzOdov {

void DeathRushMonsterAI::DoInit(const AppCore::AIDefine& define, Transform* parent, Actor& actor) {
    AI::DoInit(define, parent, actor);
    // Initialising clears the target, so it has to be given afterwards.
    Target = nullptr;
    _direction = Vector3::Zero;
    _state = State::StartRush;
    actor.OnSkillLeaveCd += Bind<&DeathRushMonsterAI::SkillLeaveCd>(this);
}

void DeathRushMonsterAI::DoDestroy() {
    GetActor().OnSkillLeaveCd -= Bind<&DeathRushMonsterAI::SkillLeaveCd>(this);
    AI::DoDestroy();
}

void DeathRushMonsterAI::DoThink() {
    TryNormalSkill();
    // The cast may have ended this brain, and its actor must not be used after that.
    if (IsDestroyed()) {
        return;
    }
    const Vector3 position = GetActor().GetNode().GetPosition();
    switch (_state) {
        case State::StartRush:
            // The think that first finds the monster inside still steers once more. That direction
            // is the one it keeps.
            if (GetFightController().HitBorder.Contains(position.XZ())) {
                _state = State::RushIntoSight;
            }
            if (Target) {
                // Without a target the last direction stays, which is zero if there never was one.
                _direction = Target->GetNode().GetPosition() - position;
            }
            Rush();
            break;
        case State::RushIntoSight:
            if (!GetFightController().MaxFightAreaBorder.Contains(position.XZ())) {
                _state = State::OutOfFightArea;
            }
            Rush();
            break;
        case State::OutOfFightArea:
            // Set before `Died`, so a think that still comes during or after the death does
            // nothing more to the actor.
            _state = State::Die;
            GetActor().Died();
            break;
        case State::Die:
            break;
    }
}

void DeathRushMonsterAI::TryNormalSkill() {
    const Actor& actor = GetActor();
    Skill* skill = actor.GetNormalSkill();
    // The reach is measured from the monster's edge: a radius of 0.5 and a `FireRange` of 2 ask
    // for a target within 2.5 of its centre.
    if (skill && Target &&
        Target->InRange(actor.GetNode().GetPosition(),
                        actor.GetRadius() + skill->GetDefine().FireRange)) {
        skill->Fire(*Target);
    }
}

void DeathRushMonsterAI::Rush() {
    Actor& actor = GetActor();
    // A walk rate of 3 passes 6 as the distance. The goal is set anew from the current position on
    // each think, so it keeps moving ahead of the monster.
    actor.WalkTo(AppCore::Vector3Extensions::Translate(actor.GetNode().GetPosition(), _direction,
                                                       2.0f * actor.GetCharacters().GetWalkRate()));
}

void DeathRushMonsterAI::SkillLeaveCd(Actor& /*actor*/, Skill& skill) {
    // A skill without a cool-down is ready again within its own cast, and must not recurse.
    if (skill.IsNormal() && !IsDestroyed() && !_isRefiring) {
        _isRefiring = true;
        const ScopeExit done([this] { _isRefiring = false; });
        TryNormalSkill();
    }
}

} // namespace Wallkeep::DuruderuzOdov
