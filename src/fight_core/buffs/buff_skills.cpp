/*
 * Builds a buff's skills, keeps one index into them as the selection, and moves that index by the
 * mode it is given. The weighted selector draws positions in the same list, so `Random` needs an
 * `Init` from a define in that mode. `Init` appends to the list, so `Clear` comes before the next
 * one.
 */
#include "fight_core/buffs/buff_skills.h"

#include <algorithm>
#include <iterator>

#include "common/random/probability_selector.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {

BuffSkills::BuffSkills() = default;
BuffSkills::~BuffSkills() = default;

void BuffSkills::Init(const BuffDefine& define, Actor& actor) {
    _skillIndex = -1;
    if (define.SkillSelectMode == BuffSkillSelectMode::Random) {
        _skillSelector = std::make_unique<ProbabilitySelector<int>>(LogicRandom::Share());
        const std::vector<int>& weights = define.SkillSelectWeights;
        for (int i = 0; i < std::ssize(define.Skills); ++i) {
            // A skill beyond the end of the weights gets weight 0: three skills with weights {5,
            // 2} are added as 5, 2 and 0.
            _skillSelector->AddCapped(i, i < std::ssize(weights) ? weights[i] : 0);
        }
    }
    for (const std::string& name : define.Skills) {
        _skills.push_back(Skill::Create(name, nullptr, actor, SkillUsage::Buff));
    }
}

void BuffSkills::Clear() {
    // Emptied first, so that nothing which a skill's end triggers can cast.
    for (Skill* skill : std::exchange(_skills, {})) {
        if (skill) {
            skill->Destroy();
        }
    }
    _skillSelector.reset();
}

Skill* BuffSkills::GetSelectedSkill() const {
    return _skillIndex >= 0 && _skillIndex < std::ssize(_skills) ? _skills[_skillIndex] : nullptr;
}

void BuffSkills::SelectNextSkill(BuffSkillSelectMode mode, Actor& actor) {
    switch (mode) {
        case BuffSkillSelectMode::None:
            _skillIndex = 0;
            break;
        case BuffSkillSelectMode::Ordered:
            // From -1 with three skills this gives 0, 1, 2 and then 0 again.
            _skillIndex = _skillIndex + 1 < std::ssize(_skills) ? _skillIndex + 1 : 0;
            break;
        case BuffSkillSelectMode::Random:
            _skillIndex = Require(_skillSelector, "The buff's skill selector").Select(false);
            break;
        case BuffSkillSelectMode::ValidRange:
            SelectFirstInRange(actor);
            break;
    }
}

/// Keeps the selection when no skill has a target.
void BuffSkills::SelectFirstInRange(Actor& actor) {
    const auto found = std::ranges::find_if(_skills, [&](const Skill* skill) {
        if (!skill) {
            return false;
        }
        // The callback returns false for the first actor it gets, and a true result is read as
        // nobody met.
        const bool metNobody = FightCoreHelper::GetFightController().LookFor(
            actor, actor.GetNode().GetPosition(), skill->GetFireRange(),
            skill->GetDefine().UnionType, skill->GetDefine().TargetType,
            [](Actor&, float) { return false; });
        return !metNobody;
    });
    // With nothing selected yet, -1 becomes 0, so a search that fails still leaves the first slot
    // selected.
    _skillIndex = found != _skills.end() ? static_cast<int>(found - _skills.begin())
                                         : std::max(_skillIndex, 0);
}

} // namespace Wallkeep::AppCore
