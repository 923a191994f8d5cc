#pragma once

#include <memory>
#include <span>

#include "base/event.h"
#include "common/pools/handle.h"
#include "fight_core/actors/damage.h"
#include "fight_core/skill_cards/skill_card_item_manager.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// One pet in the fight: its actor, and the one skill card that it can learn.
class PetHero {
public:
    /// With the victim.
    Event<PetHero&, Actor&, const AppCore::DamageSource&> OnPetHeroKill;
    Event<PetHero&, SkillCardItem&, const SkillCardLevelDefine&> OnAddSkillCardItem;

    PetHero(std::shared_ptr<const Models::Pet> pet, Actor& actor,
            std::shared_ptr<const Models::Pet> weaponPet);

    const Models::Pet& GetPet() const { return *_pet; }
    /// Null for all but the main hero.
    const Models::Pet* GetWeaponPet() const { return _weaponPet.get(); }

    // Once the actor is destroyed, the first throws `NullReferenceException`.
    Actor& GetActor() const { return Require(_actor.Get(), "The hero's actor"); }
    Actor* TryGetActor() const { return _actor.Get(); }

    SkillCardItemManager& GetSkillCardItemManager() { return _skillCards; }
    const SkillCardItemManager& GetSkillCardItemManager() const { return _skillCards; }
    bool HasSkillCard() const { return _skillCards.GetCount() > 0; }

    // These do nothing once the actor is destroyed.
    void AddEffect(const CharacterEffectData& effect);
    void AddEffects(std::span<const CharacterEffectData> effects);
    void SetVisible(bool visible);

private:
    const std::shared_ptr<const Models::Pet> _pet;
    const std::shared_ptr<const Models::Pet> _weaponPet;
    const Handle<Actor> _actor;
    SkillCardItemManager _skillCards;
    Subscription _itemAdded;
    Subscription _actorKill;
    Subscription _actorDestroy;
};

} // namespace Wallkeep::DuruderuzOdov
