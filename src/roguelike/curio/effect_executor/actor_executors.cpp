// The executors that act on the city wall and on the heroes as a whole.

#include <limits>
#include <vector>

#include "common/defines/entity_define_attribute.h"
#include "common/random/logic_random.h"
#include "common/random/random_extensions.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "roguelike/curio/curio.h"
#include "roguelike/curio/curio_kinds.h"
#include "roguelike/curio/effect_executor/effect_executor_base.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

/// The wall's effects are neither filtered nor recorded by the curio.
class AddCityWallCharacterEffectsAndBuffsExecutor final : public EffectExecutorBase {
    // Ignores the trigger's targets, so a trigger that names no hero has the full effect too.
    // Buffs and effects are added anew with each execution, unless the define's `EffectOnlyOnce`
    // stops the second one.
    void DoExecute(PetHeroSpan, CardLevelSpan) override {
        Actor& wall = GetGameLogic().RequirePlayer().GetActor();
        wall.AddBuffs(GetDefine().Buffs);
        wall.GetCharacters().AddEffects(GetDefine().CharacterEffects);
    }
};

class AddCityWallSkillsExecutor final : public EffectExecutorBase {
    void DoExecute(PetHeroSpan, CardLevelSpan) override {
        GetGameLogic().RequirePlayer().GetActor().AddSpecialSkills(GetDefine().Skills);
    }
};

class AddPetHeroCharacterEffectsAndBuffsExecutor final : public EffectExecutorBase {
    // Buffs go straight to the actor, but character effects go through the curio, which filters
    // and records them. With a scale filter of 1.5 on the curio, an effect of 10 arrives as 15,
    // while the buffs are added as the define has them. A hero without an actor gets neither.
    void DoExecute(PetHeroSpan heroes, CardLevelSpan) override {
        for (PetHero* const hero : heroes) {
            if (Actor* const actor = hero->TryGetActor()) {
                actor->AddBuffs(GetDefine().Buffs);
                GetCurio().AddPetCharacterEffects(*hero, GetDefine().CharacterEffects);
            }
        }
    }
};

/// Scales all that the curio has given and will give the heroes, once more with each execution.
class PetHeroCharacterEeffetsValueScaleExecutor final : public EffectExecutorBase,
                                                        public IAddCharacterEffectFilter {
    // Read once here, not at each use. A missing "Scale" reads as 0 and would turn every filtered
    // value into 0.
    void DoAfterInit() override { _scale = GetFloat("Scale"); }

    void DoExecute(PetHeroSpan, CardLevelSpan) override {
        // The curio applies a filter once for each time it was added: with a scale of 1.5, an
        // effect of 100 becomes 150 after one execution and 225 after two. It does not own the
        // filter, so this executor has to exist for as long as the curio uses it.
        GetCurio().AddCharacterEffectFilter(*this);
    }

    void Filter(float& value) const override { value *= _scale; }

    float _scale = 0.0f;
};

/// Multiplies each hit of a hero by a random factor, once more with each execution. The bounds are
/// properties of the run, so game effects can move them.
class UnstableDamageExecutor final : public EffectExecutorBase, public AppCore::IDamageFilter {
    // The bounds are written at creation, before any hero has the filter, so the first filtered
    // hit already finds them set.
    void DoAfterInit() override {
        _registrations.clear();
        GetConfig().GetUnstableDamageCurioMinDamage().Reset(GetFloat("MinMultiple"), true);
        GetConfig().GetUnstableDamageCurioMaxDamage().Reset(GetFloat("MaxMultiple"), true);
    }

    void DoExecute(PetHeroSpan heroes, CardLevelSpan) override {
        for (const PetHero* const hero : heroes) {
            if (Actor* const actor = hero->TryGetActor()) {
                actor->AddDamageFilter(AppCore::DamageFilterType::Normal, *this,
                                       std::numeric_limits<int>::max());
                // A handle, because the actor may be gone before this executor is.
                _registrations.emplace_back(actor);
            }
        }
    }

    void Filter(Actor&, Actor&, float& blood, AppCore::DamageType,
                AppCore::DamageSource&) override {
        // The bounds are read again for each hit, so a change to the properties counts from the
        // next hit on. With bounds of 0.5 and 2, a hit of 10 ends between 5 and 20. An actor that
        // was given the filter twice has two factors drawn and multiplied.
        blood *= RandomExtensions::Next(LogicRandom::Instance(),
                                        GetConfig().GetUnstableDamageCurioMinDamage().GetValue(),
                                        GetConfig().GetUnstableDamageCurioMaxDamage().GetValue());
    }

    // Takes the filter off once for each time it was added; an actor that kept it would go on
    // calling a destroyed executor.
    void DoBeforeDestroy() override {
        for (const Handle<Actor>& actor : _registrations) {
            if (actor) {
                actor->RemoveDamageFilter(AppCore::DamageFilterType::Normal, *this);
            }
        }
    }

    GameConfigPropertyManager& GetConfig() const {
        return GetGameLogic().GetGameConfigPropertyManager();
    }

    /// Holds an actor once for each time that the filter was added to it.
    std::vector<Handle<Actor>> _registrations;
};

} // namespace

// The parameter names repeat the keys that each class reads, so a key renamed in one place has to
// be renamed in the other.
void RegisterActorExecutors(TypeModule& types) {
    types.Add<AddCityWallCharacterEffectsAndBuffsExecutor, EffectExecutorBase>(
        "DuruderuzOdov.AddCityWallCharacterEffectsAndBuffsExecutor");
    types.Add<AddCityWallSkillsExecutor, EffectExecutorBase>(
        "DuruderuzOdov.AddCityWallSkillsExecutor");
    types.Add<AddPetHeroCharacterEffectsAndBuffsExecutor, EffectExecutorBase>(
        "DuruderuzOdov.AddPetHeroCharacterEffectsAndBuffsExecutor");
    types
        .Add<PetHeroCharacterEeffetsValueScaleExecutor, EffectExecutorBase>(
            "DuruderuzOdov.PetHeroCharacterEeffetsValueScaleExecutor")
        .With(ParamNamesAttribute{.FloatNames = {"Scale"}});
    types.Add<UnstableDamageExecutor, EffectExecutorBase>("DuruderuzOdov.UnstableDamageExecutor")
        .With(ParamNamesAttribute{.FloatNames = {"MinMultiple", "MaxMultiple"}});
}

} // namespace Wallkeep::DuruderuzOdov
