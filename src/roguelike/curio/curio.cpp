/*
 * Builds a curio from its content defines, starts its triggers and keeps track of the character
 * effects it gives to heroes. Create rents a pooled object, and DoInit wipes its former life
 * before it makes the triggers. Run then starts them in two passes. Triggers report back through
 * SetProgress, which depends on a maximum having been set. Added effects are recorded by hero, so
 * that later filters and totals can find them.
 */
#include "roguelike/curio/curio.h"

#include <utility>

#include "base/text.h"
#include "common/core/logger.h"
#include "common/defines/content_references.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "roguelike/curio/active_trigger/active_trigger_base.h"
#include "roguelike/curio/curio_defines.h"
#include "roguelike/models/pet_hero.h"

namespace Wallkeep::DuruderuzOdov {

// Gives null when the level define or the curio it names is not found, so the caller must check
// the result.
Curio* Curio::Create(std::string_view defineName, ISinglePlayerGameLogic& gameLogic) {
    auto levelDefine =
        CurioDefines::Find<AppCore::CurioLevelDefine>(defineName, "CurioLevelDefines.json");
    auto define = levelDefine ? CurioDefines::Find<AppCore::CurioDefine>(levelDefine->Curio,
                                                                         "CurioDefines.json")
                              : nullptr;
    if (!define) {
        return nullptr;
    }
    return ObjectPool::Instance().Rent<Curio>(std::move(define), std::move(levelDefine), gameLogic);
}

void Curio::DoInit(std::shared_ptr<const AppCore::CurioDefine> define,
                   std::shared_ptr<const AppCore::CurioLevelDefine> levelDefine,
                   ISinglePlayerGameLogic& gameLogic) {
    // The object comes from a pool, so listeners of its former life would otherwise still be
    // called.
    OnNotifyActive.Clear();
    OnProgressChanged.Clear();
    OnPetCharacterEffectsChanged.Clear();
    _define = std::move(define);
    _levelDefine = std::move(levelDefine);
    _active = false;
    _progress = 0;
    // Has to precede the loop below, as a trigger may set the maximum while it is being reset.
    _maxProgress = 0;
    _curioActiveConditionCheckers.clear();
    _addCharacterEffectFilters.clear();
    _actorCharacterEffects.Clear();

    const auto& effects = _levelDefine->CurioEffects;
    for (std::size_t index = 0; index < effects.size(); ++index) {
        const AppCore::CurioEffect& effect = effects[index];
        if (effect.ConditionTrigger.empty()) {
            continue;
        }
        if (ActiveTriggerBase* const trigger =
                ActiveTriggerBase::Create(*this, gameLogic, effect.ConditionTrigger,
                                          effect.EffectExecutors, effect.NotifyEffect)) {
            // A trigger that cannot be made is left out and the curio works on with the rest. The
            // message is skipped when the same missing reference was already reported.
            _curioActiveConditionCheckers.push_back(trigger);
        } else if (!ContentReferences::Instance().WasReported(
                       effect.ConditionTrigger, typeid(AppCore::CurioActiveTriggerDefine))) {
            SayContentErrorOnce(
                "Create Curio ActiveTrigger `{0}` is null ! CurioLevelDefines.json: "
                "{1}.CurioEffects[{2}].ConditionTrigger: CurioActiveTriggerDefines.json has no "
                "such trigger, or its kind is unknown.",
                ShownName{effect.ConditionTrigger}, ShownName{_levelDefine->Name}, index);
        }
    }
}

void Curio::Destroy() {
    ObjectPool::Instance().Return(this);
}

void Curio::DoDestroy() {
    _maxProgress = 0;
    _actorCharacterEffects.Clear();
    _addCharacterEffectFilters.clear();
    for (ActiveTriggerBase* const trigger : _curioActiveConditionCheckers) {
        trigger->Destroy();
    }
    _curioActiveConditionCheckers.clear();
}

// Every BeforeRun comes ahead of the first Run, so a BeforeFightRunTrigger listed second still
// fires before an AtFightRunTrigger listed first.
void Curio::Run() {
    // By index: an effect may end the run, which empties the list.
    for (std::size_t i = 0; i < _curioActiveConditionCheckers.size(); ++i) {
        _curioActiveConditionCheckers[i]->BeforeRun();
    }
    for (std::size_t i = 0; i < _curioActiveConditionCheckers.size(); ++i) {
        _curioActiveConditionCheckers[i]->Run();
    }
}

// Listeners are told on every call, even when the state stays the same.
void Curio::SetActive(bool active) {
    _active = active;
    OnNotifyActive(*this, active);
}

void Curio::SetProgress(int progress) {
    // A value above the maximum is dropped, not clamped: with a maximum of 5 and a progress of 3,
    // a 6 leaves 3. An unchanged value raises no event.
    if (progress <= _maxProgress && progress != _progress) {
        _progress = progress;
        OnProgressChanged(*this);
    }
}

void Curio::AddPetCharactersEffect(PetHero& petHero, std::string_view section,
                                   std::string_view name, Models::CharacterType characterType,
                                   float value, Models::CharacterEffectStyle style) {
    Actor* const actor = petHero.TryGetActor();
    // A hero without an actor gets nothing, and nothing is recorded to be added later.
    if (!actor) {
        return;
    }
    for (const IAddCharacterEffectFilter* const filter : _addCharacterEffectFilters) {
        // Filters change the value in place, in the order they were added, so each sees the result
        // of the one before.
        filter->Filter(value);
    }
    // The hero's list goes along to take the handle of the new effect, which the filters and
    // totals below rely on.
    actor->GetCharacters().AddEffect(section, name, characterType, value, style,
                                     &_actorCharacterEffects.GetOrAdd(&petHero));
    OnPetCharacterEffectsChanged(*this, petHero);
}

void Curio::AddPetCharacterEffects(PetHero& petHero,
                                   std::span<const CharacterEffectData> characterEffects) {
    for (const CharacterEffectData& effect : characterEffects) {
        AddPetCharactersEffect(petHero, effect.Section, effect.Name, effect.Type, effect.Value,
                               effect.Style);
    }
}

void Curio::AddCharacterEffectFilter(const IAddCharacterEffectFilter& filter) {
    // Later effects pass through the filter from here on, while the loop brings the existing ones
    // up to date. These get the new filter alone, as earlier ones have already changed their
    // values. Just the address is kept, so the filter must outlive its place in the list.
    _addCharacterEffectFilters.push_back(&filter);
    for (const auto& [petHero, effects] : _actorCharacterEffects) {
        for (const Handle<CharacterEffect>& effect : effects) {
            // The handle is empty once its effect is gone.
            if (effect) {
                float value = effect->GetValue();
                filter.Filter(value);
                effect->SetValue(value);
            }
        }
    }
    // Listeners are told after all values have changed. They go through a copy of the keys,
    // because a listener that adds an effect for a new hero would change the dictionary during the
    // loop.
    for (PetHero* const petHero : _actorCharacterEffects.GetKeys().ToVector()) {
        OnPetCharacterEffectsChanged(*this, *petHero);
    }
}

float Curio::GetTotalCharacterEffectsValue(PetHero& petHero, Models::CharacterType characterType,
                                           std::string_view section, std::string_view name) const {
    const AppCore::CharacterEffectList* const effects =
        _actorCharacterEffects.TryGetValue(&petHero);
    if (!effects) {
        return 0.0f;
    }
    // Sums in double and rounds to float once, at the end.
    double total = 0.0;
    for (const Handle<CharacterEffect>& effect : *effects) {
        if (effect && effect->GetType() == characterType && effect->GetSection() == section &&
            effect->GetName() == name) {
            total += static_cast<double>(effect->GetValue());
        }
    }
    return static_cast<float>(total);
}

} // namespace Wallkeep::DuruderuzOdov
