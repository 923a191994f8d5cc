/*
 * Ties a pet to its actor and passes on the cards it learns and the kills it makes as the hero's
 * own events, until the actor is destroyed.
 */
#include "roguelike/models/pet_hero.h"

#include <utility>

#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"

namespace Wallkeep::DuruderuzOdov {

PetHero::PetHero(std::shared_ptr<const Models::Pet> pet, Actor& actor,
                 std::shared_ptr<const Models::Pet> weaponPet)
    : _pet(std::move(pet)),
      _weaponPet(std::move(weaponPet)),
      _actor(&actor),
      _skillCards(actor, 1) {
    _itemAdded = _skillCards.OnItemAdded.Subscribe(
        [this](SkillCardItemManager&, SkillCardItem& item, const SkillCardLevelDefine& define) {
            OnAddSkillCardItem(*this, item, define);
        });
    _actorKill =
        actor.OnKill.Subscribe([this](Actor&, Actor& target, const AppCore::DamageSource& source) {
            OnPetHeroKill(*this, target, source);
        });
    // Ends all three subscriptions with the actor, this one included, so nothing more is passed on
    // for it.
    _actorDestroy = actor.OnDestroy.Subscribe([this](Actor&) {
        _itemAdded.Reset();
        _actorKill.Reset();
        _actorDestroy.Reset();
    });
}

void PetHero::AddEffect(const CharacterEffectData& effect) {
    // A span of length one over the caller's effect, with no copy.
    AddEffects({&effect, 1});
}

void PetHero::AddEffects(std::span<const CharacterEffectData> effects) {
    if (_actor) {
        _actor->GetCharacters().AddEffects(effects);
    }
}

void PetHero::SetVisible(bool visible) {
    // An actor without a scene object is left as it is.
    if (SceneObject* object = _actor ? _actor->GetSceneObject() : nullptr) {
        object->SetActive(visible);
    }
}

} // namespace Wallkeep::DuruderuzOdov
