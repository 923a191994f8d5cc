#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "common/pools/handle.h"
#include "fight_core/characters/character_effect.h"
#include "fight_core/entities/entity_group.h"
#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

/// One card that an actor has learnt: its special skill, the levels taken, and what they granted.
/// All of that lives on the actor, and stays there when the item is deleted without `Clear`. The
/// item may outlive its actor, and then grants nothing.
class SkillCardItem {
public:
    using LevelDefine = std::shared_ptr<const SkillCardLevelDefine>;

    Event<SkillCardItem&> OnSkillChanged;
    Event<SkillCardItem&> OnLevelChanged;

    /// The first level of the card's base card. Null after `Clear`.
    LevelDefine BaseLevelDefine;

    SkillCardItem(Handle<Actor> actor, LevelDefine baseLevelDefine);

    /// Null also once the skill has been destroyed.
    Skill* GetSkill() const { return _skill.Get(); }
    void SetSkill(Skill* skill);
    /// Counts every `Add`, also one that granted nothing.
    int GetLevel() const { return _level; }
    void SetLevel(int level);
    /// In the order taken.
    const std::vector<LevelDefine>& GetLevelDefines() const { return _levelDefines; }

    /// Raises the level. A level that is held already grants again only if it is overlayable.
    void Add(LevelDefine levelDefine);
    /// Exchanges the cards. Each item keeps its actor, and counts only the levels that it receives.
    void SwapWith(SkillCardItem& another);
    /// Takes everything back from the actor.
    void Clear();

private:
    void Grant(const SkillCardLevelDefine& levelDefine);
    void Refill(LevelDefine baseLevelDefine, std::vector<LevelDefine> levelDefines);

    Handle<Actor> _actor;
    Handle<Skill> _skill;
    int _level = 0;
    std::vector<LevelDefine> _levelDefines;
    CharacterEffectList _effects;
    EntityGroup<Buff> _buffs;
};

} // namespace Wallkeep::AppCore
