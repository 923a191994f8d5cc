#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/pools/handle.h"
#include "platform/engine/vector3.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// Why the fight made no actor for a pet, with the place in content to mend: the pet's `Actor`
/// when it names no actor, else the actor's `EntityType`. `what` begins the text: "The hero's
/// actor".
std::string DescribeMissingActor(const PetDefine& petDefine, std::string_view what);

/// The wall that the monsters attack: the player's own actor in the fight. Either this object or
/// its actor may go first.
class CityWall : public std::enable_shared_from_this<CityWall> {
public:
    /// Adds the pet's actor, unborn, with the stickers that target its slot. Throws when the fight
    /// makes no actor.
    static std::shared_ptr<CityWall> Create(ISingleFightController& fightController,
                                            const IPlayer& player, const PetDefine& petDefine,
                                            Vector3 position);
    explicit CityWall(Actor& actor);

    /// Gives birth to the actor, which from now on stays in the fight when it dies.
    void Init();
    /// Takes the wall's own effect off its actor.
    void Clean();

    // Once the actor is destroyed, the first throws `NullReferenceException`.
    Actor& GetActor() const { return Require(_actor.Get(), "The city wall's actor"); }
    Actor* TryGetActor() const { return _actor.Get(); }

    /// Not owned; may be null.
    void SetPetHeroManager(const PetHeroManager* manager) { _petHeroManager = manager; }
    /// Adds the heroes' total attack force to the wall's own. Does nothing without their manager.
    void UpdateAttackForceEffect();

private:
    Handle<Actor> _actor;
    Handle<CharacterEffect> _attackForceEffect;
    const PetHeroManager* _petHeroManager = nullptr;
};

} // namespace Wallkeep::DuruderuzOdov
