/*
 * Casts the skills of the player's side by two paths: each think fires them directly, and a skill
 * that leaves its cool-down is posted to the looper and fired from there. `_refiring` joins the
 * two ends of the second path, as it keeps a skill from posting itself again during its own posted
 * cast.
 */
#include "roguelike/ai/ally_ai.h"

#include "base/finally.h"
#include "base/small_vector.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/frame/logic_looper.h"
#include "fight_core/skills/skill.h"
#include "roguelike/models/city_wall.h"

namespace Wallkeep::DuruderuzOdov {

void AllyAI::DoInit(const AppCore::AIDefine& define, Transform* parent, Actor& actor) {
    AI::DoInit(define, parent, actor);
    actor.OnSkillLeaveCd += Bind<&AllyAI::SkillLeaveCd>(this);
}

void AllyAI::DoDestroy() {
    GetActor().OnSkillLeaveCd -= Bind<&AllyAI::SkillLeaveCd>(this);
    AI::DoDestroy();
}

void AllyAI::FireSpecialSkills(const Actor& actor) {
    // The loop runs over a copy of the handles, as a cast may change the actor's list. A skill
    // that has ended meanwhile is passed over.
    for (const Handle<Skill>& skill : SmallVector<Handle<Skill>>(actor.GetSpecialSkills())) {
        if (skill) {
            skill->Fire();
        }
    }
}

void AllyAI::SkillLeaveCd(Actor& /*actor*/, Skill& skill) {
    // A skill without a cool-down is ready again within its own cast. It waits for the next think,
    // or the looper's pass would last for as long as there is a target.
    if (&skill != _refiring && CanThink() && (skill.IsSpecial() || skill.IsNormal())) {
        AppCore::LogicLooper::Instance().Post(skill, [this](Skill& ready) { Refire(ready); });
    }
}

void AllyAI::Refire(Skill& skill) {
    _refiring = &skill;
    // Cleared on every way out, or `SkillLeaveCd` would go on ignoring this skill.
    const ScopeExit done([this] { _refiring = nullptr; });
    skill.Fire();
}

void CityWallAI::DoThink() {
    Actor& actor = GetActor();
    // The rate is read on each think, so a wall that loses its speed stands and one that regains
    // it rolls on.
    if (actor.GetCharacters().GetWalkRate() > 0.0f) {
        actor.WalkTo(Vector3::Zero);
    } else {
        actor.Stand();
    }
    if (const auto wall = _cityWall.lock()) {
        // Done before the casts below, so they come after the update.
        wall->UpdateAttackForceEffect();
    }
    FireSpecialSkills(actor);
}

void CityWallAI::DoDestroy() {
    _cityWall.reset();
    AllyAI::DoDestroy();
}

void HeroAI::DoThink() {
    const Actor& actor = GetActor();
    if (Skill* skill = actor.GetNormalSkill()) {
        skill->Fire();
    }
    FireSpecialSkills(actor);
}

} // namespace Wallkeep::DuruderuzOdov
