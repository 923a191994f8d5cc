// The executors that give the heroes effects for the cards that their trigger names. Each skips a
// card that has no skill.

#include <algorithm>
#include <string>
#include <vector>

#include "fight_core/definitions/skill_card_level_define.h"
#include "fight_core/skills/skill_define.h"
#include "roguelike/curio/card_levels.h"
#include "roguelike/curio/curio.h"
#include "roguelike/curio/curio_kinds.h"
#include "roguelike/curio/effect_executor/effect_executor_base.h"
#include "roguelike/curio/skill_spell_type_hepler.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using AppCore::SpellType;

/// Each once, in the order first met. `Undefined` counts too.
std::vector<SpellType> GetSpellTypes(CardLevelSpan levels) {
    std::vector<SpellType> spellTypes;
    for (const SkillCardLevelDefine* const level : levels) {
        const auto skill = CardLevels::FindSkill(*level);
        if (skill && std::ranges::count(spellTypes, skill->SpellType) == 0) {
            spellTypes.push_back(skill->SpellType);
        }
    }
    return spellTypes;
}

/// Gives every hero the define's effects, aimed at a skill, a skill's group or an element.
class SkillEffectExecutor : public EffectExecutorBase {
protected:
    /// `name` replaces each effect's own.
    void AddMatchSkillDamageEffects(std::string_view name, PetHeroSpan heroes, float multiple) {
        for (PetHero* const hero : heroes) {
            for (const CharacterEffectData& effect : GetDefine().CharacterEffects) {
                GetCurio().AddPetCharactersEffect(*hero, effect.Section, name, effect.Type,
                                                  effect.Value * multiple, effect.Style);
            }
        }
    }

    void AddSpecifySkillDamageEffects(const AppCore::SkillDefine& skill, PetHeroSpan heroes,
                                      float multiple) {
        AddMatchSkillDamageEffects(skill.CharacterEffectName, heroes, multiple);
    }

    /// For the group of effect names that is called like the card's skill.
    void AddSkillGroupDamageEffects(const SkillCardLevelDefine& level, PetHeroSpan heroes,
                                    float multiple) {
        const std::string& skill = CardLevels::GetCard(level).Skill;
        if (!skill.empty()) {
            AddMatchSkillDamageEffects("@" + skill, heroes, multiple);
        }
    }

    /// The element's damage factor replaces each effect's own type.
    void AddSkillSpellTypeDamageEffects(SpellType spellType, PetHeroSpan heroes) {
        const Models::CharacterType type = SkillSpellTypeHepler::SpellType2CharacterType(spellType);
        for (PetHero* const hero : heroes) {
            for (const CharacterEffectData& effect : GetDefine().CharacterEffects) {
                GetCurio().AddPetCharactersEffect(*hero, effect.Section, effect.Name, type,
                                                  effect.Value, effect.Style);
            }
        }
    }
};

class AddSkillCharacterEfffectsExecutor final : public SkillEffectExecutor {
    void DoExecute(PetHeroSpan heroes, CardLevelSpan levels) override {
        for (const SkillCardLevelDefine* const level : levels) {
            if (const auto skill = CardLevels::FindSkill(*level)) {
                AddSpecifySkillDamageEffects(*skill, heroes, 1.0f);
            }
        }
    }
};

class AddSkillGroupCharacterEfffectsExecutor final : public SkillEffectExecutor {
    void DoExecute(PetHeroSpan heroes, CardLevelSpan levels) override {
        for (const SkillCardLevelDefine* const level : levels) {
            AddSkillGroupDamageEffects(*level, heroes, 1.0f);
        }
    }
};

/// Multiplies the values by each card's level.
class AddSkillGroupLevelCharacterEffectsExecutor final : public SkillEffectExecutor {
    void DoExecute(PetHeroSpan heroes, CardLevelSpan levels) override {
        for (const SkillCardLevelDefine* const level : levels) {
            if (level->Level != 0) {
                AddSkillGroupDamageEffects(*level, heroes, static_cast<float>(level->Level));
            }
        }
    }
};

/// Strengthens the elements of the cards.
class AddSkillSpellTypeDamageEffectsExecutor final : public SkillEffectExecutor {
    void DoExecute(PetHeroSpan heroes, CardLevelSpan levels) override {
        for (const SpellType spellType : GetSpellTypes(levels)) {
            AddSkillSpellTypeDamageEffects(spellType, heroes);
        }
    }
};

/// Strengthens the elements that none of the cards has: all three, when there is no card.
class AddOtherSkillSpellTypeDamageEffectsExecutor final : public SkillEffectExecutor {
    void DoExecute(PetHeroSpan heroes, CardLevelSpan levels) override {
        const std::vector<SpellType> present = GetSpellTypes(levels);
        for (const SpellType spellType : SkillSpellTypeHepler::AllSpellTypes) {
            if (std::ranges::count(present, spellType) == 0) {
                AddSkillSpellTypeDamageEffects(spellType, heroes);
            }
        }
    }
};

} // namespace

void RegisterSkillEffectExecutors(TypeModule& types) {
    types.Add<AddSkillCharacterEfffectsExecutor, EffectExecutorBase>(
        "DuruderuzOdov.AddSkillCharacterEfffectsExecutor");
    types.Add<AddSkillGroupCharacterEfffectsExecutor, EffectExecutorBase>(
        "DuruderuzOdov.AddSkillGroupCharacterEfffectsExecutor");
    types.Add<AddSkillGroupLevelCharacterEffectsExecutor, EffectExecutorBase>(
        "DuruderuzOdov.AddSkillGroupLevelCharacterEffectsExecutor");
    types.Add<AddSkillSpellTypeDamageEffectsExecutor, EffectExecutorBase>(
        "DuruderuzOdov.AddSkillSpellTypeDamageEffectsExecutor");
    types.Add<AddOtherSkillSpellTypeDamageEffectsExecutor, EffectExecutorBase>(
        "DuruderuzOdov.AddOtherSkillSpellTypeDamageEffectsExecutor");
}

} // namespace Wallkeep::DuruderuzOdov
