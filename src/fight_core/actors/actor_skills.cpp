/*
 * Keeps an actor's skills in three places: the set of all skills, the list of special ones and the
 * slot of the normal one. New skills come from CreateSkill and are stored by its caller, while
 * AddSkill and RemoveSkill keep the set and announce its changes. Nothing is added once the
 * actor's life has ended.
 */
#include <algorithm>
#include <utility>

#include "base/small_vector.h"
#include "fight_core/actors/actor.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {

namespace {

/// Null also when the actor was destroyed by the announcement of its new skill.
Skill* CreateSkill(std::string_view defineName, Actor& actor, SkillUsage usage) {
    // The caller stores the skill only after this returns, so a DestroySkills that runs during the
    // creation does not find it in the list or the slot. That is why it is destroyed here.
    Skill* const skill = Skill::Create(defineName, nullptr, actor, usage);
    if (skill && actor.IsDestroyed()) {
        skill->Destroy();
        return nullptr;
    }
    return skill;
}

} // namespace

void Actor::ReplaceNormalSkill(std::string_view defineName) {
    Skill* const present = _parts.NormalSkill;
    // Asking for the present skill again keeps the object and its state. An empty name is ignored
    // too, so it does not take the normal skill away.
    if (defineName.empty() || (present && present->GetDefine().Name == defineName)) {
        return;
    }
    if (present) {
        present->Destroy();
        _parts.NormalSkill = nullptr;
    }
    if (!_life.HasEnded) {
        _parts.NormalSkill = CreateSkill(defineName, *this, SkillUsage::Normal);
    }
}

// AddSpecialSkill accepts the same definition twice; the one added first is then found.
Skill* Actor::GetSpecialSkillByDefineName(std::string_view defineName) const {
    const auto found = std::ranges::find_if(
        _specialSkills, [&](const Skill* skill) { return skill->GetDefine().Name == defineName; });
    return found != _specialSkills.end() ? *found : nullptr;
}

Skill* Actor::AddSpecialSkill(std::string_view defineName) {
    Skill* const skill =
        _life.HasEnded ? nullptr : CreateSkill(defineName, *this, SkillUsage::Special);
    if (skill) {
        _specialSkills.push_back(skill);
    }
    return skill;
}

void Actor::AddSpecialSkills(std::span<const std::string> defineNames) {
    for (const std::string& name : defineNames) {
        AddSpecialSkill(name);
    }
}

void Actor::RemoveSpecialSkill(Skill* skill) {
    if (skill) {
        // Off the list before it is destroyed, so the loop in DestroySkills gets shorter with
        // every call.
        std::erase(_specialSkills, skill);
        skill->Destroy();
    }
}

void Actor::AddSkill(Skill& skill) {
    if (!_life.HasEnded && _skills.Add(&skill)) {
        OnSkillAdded(*this, skill);
    }
}

void Actor::RemoveSkill(Skill& skill) {
    // Whoever destroyed the skill, the actor must not point at the object's next life.
    std::erase(_specialSkills, &skill);
    if (_parts.NormalSkill == &skill) {
        _parts.NormalSkill = nullptr;
    }
    if (_skills.Remove(&skill)) {
        OnSkillRemoved(*this, skill);
    }
}

void Actor::SkipBack() {
    if (_parts.NormalSkill) {
        _parts.NormalSkill->SkipBack();
    }
    // The loop runs over a copy, so a SkipBack that changes the list does not invalidate it. The
    // handles are tested because one skill's step back can be another's end.
    for (const Handle<Skill>& skill : SmallVector<Handle<Skill>>(_specialSkills)) {
        if (skill) {
            skill->SkipBack();
        }
    }
}

void Actor::DestroySkills() {
    // Emptied first, so these removals are not announced.
    _skills.Clear();
    while (!_specialSkills.empty()) {
        RemoveSpecialSkill(_specialSkills.front());
    }
    if (_parts.NormalSkill) {
        // The slot is empty before Destroy runs, so code called from there finds no normal skill.
        std::exchange(_parts.NormalSkill, nullptr)->Destroy();
    }
}

} // namespace Wallkeep::AppCore
