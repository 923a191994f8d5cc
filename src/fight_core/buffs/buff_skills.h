#pragma once

#include <memory>
#include <vector>

#include "fight_core/buffs/buff_define.h"
#include "fight_core/fwd.h"

namespace Wallkeep::inline Common2 {
template <class T>
class ProbabilitySelector;
}

namespace Wallkeep::AppCore {

/// The skills that one buff casts, and which of them is next.
class BuffSkills {
public:
    BuffSkills();
    ~BuffSkills();

    /// Makes a skill on `actor` for each of the define's `Skills`, with none selected. An unknown
    /// name keeps its slot, empty.
    void Init(const BuffDefine& define, Actor& actor);
    /// Destroys the skills.
    void Clear();

    bool IsEmpty() const { return _skills.empty(); }

    /// Null before the first selection, and for an empty slot.
    Skill* GetSelectedSkill() const;
    void SelectSkill(int skillIndex) { _skillIndex = skillIndex; }
    void SelectNextSkill(BuffSkillSelectMode mode, Actor& actor);

private:
    void SelectFirstInRange(Actor& actor);

    std::vector<Skill*> _skills;
    int _skillIndex = -1;
    /// Made anew for each life that draws, since it is bound to one fight's generator.
    std::unique_ptr<ProbabilitySelector<int>> _skillSelector;
};

} // namespace Wallkeep::AppCore
