/*
 * Keeps what one card gave its actor, so that it can be taken back. Add fetches the skill if there
 * is none, raises the level and grants effects and buffs, which are recorded here; Clear undoes
 * all of it from those records. Swapping is a clear followed by adding the other card's levels
 * again.
 */
#include "fight_core/skill_cards/skill_card_item.h"

#include <algorithm>
#include <utility>

#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/characters/characters.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {

SkillCardItem::SkillCardItem(Handle<Actor> actor, LevelDefine baseLevelDefine)
    : BaseLevelDefine(std::move(baseLevelDefine)), _actor(actor) {}

void SkillCardItem::SetSkill(Skill* skill) {
    if (const Handle<Skill> next(skill); next != _skill) {
        _skill = next;
        OnSkillChanged(*this);
    }
}

void SkillCardItem::SetLevel(int level) {
    if (level != _level) {
        _level = level;
        OnLevelChanged(*this);
    }
}

void SkillCardItem::Add(LevelDefine levelDefine) {
    const SkillCardLevelDefine& level = Require(levelDefine, "The skill card level");
    if (!_skill && _actor) {
        const auto card = level.GetSkillCardDefine();
        SetSkill(_actor->AddSpecialSkill(Require(card, "The level's skill card").Skill));
    }
    // Listeners of OnLevelChanged run before the new level is listed or granted.
    SetLevel(_level + 1);
    // Levels are compared by pointer. Adding the same level twice, when it is not overlayable,
    // gives level 2 but one entry and one grant.
    if (level.IsOverlayable || std::ranges::count(_levelDefines, levelDefine) == 0) {
        _levelDefines.push_back(levelDefine);
        Grant(level);
    }
}

void SkillCardItem::Grant(const SkillCardLevelDefine& levelDefine) {
    if (Actor* actor = _actor.Get()) {
        actor->GetCharacters().AddEffects(levelDefine.CharacterEffects, &_effects);
        actor->AddBuffs(levelDefine.Buffs, [this](Buff* buff) { _buffs.Add(buff); });
    }
}

void SkillCardItem::Clear() {
    if (_actor) {
        // Needs the recorded effects, so it comes before the list is emptied. Likewise the skill
        // is removed from the actor before SetSkill forgets it.
        _actor->GetCharacters().RemoveEffects(_effects);
    }
    _effects.clear();
    _buffs.DestroyAll();
    if (_actor) {
        _actor->RemoveSpecialSkill(GetSkill());
    }
    SetSkill(nullptr);
    _levelDefines.clear();
    BaseLevelDefine = nullptr;
    SetLevel(0);
}

void SkillCardItem::SwapWith(SkillCardItem& another) {
    // Copies are needed because the first Refill clears this item. An item at level 3 with two
    // listed levels arrives at level 2.
    LevelDefine baseLevelDefine = BaseLevelDefine;
    std::vector<LevelDefine> levelDefines = _levelDefines;
    Refill(another.BaseLevelDefine, another._levelDefines);
    another.Refill(std::move(baseLevelDefine), std::move(levelDefines));
}

void SkillCardItem::Refill(LevelDefine baseLevelDefine, std::vector<LevelDefine> levelDefines) {
    Clear();
    BaseLevelDefine = std::move(baseLevelDefine);
    for (LevelDefine& levelDefine : levelDefines) {
        Add(std::move(levelDefine));
    }
}

} // namespace Wallkeep::AppCore
