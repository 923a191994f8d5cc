/*
 * Creates the city wall's actor, brings it to life and lets it fight with the heroes' total attack
 * force. `Create` adds and places the actor, and `Init` has to follow once buffs and handlers are
 * on. The heroes' total goes into one effect that exists from the constructor until `Clean`.
 */
#include "roguelike/models/city_wall.h"

#include "base/format.h"
#include "base/text.h"
#include "common/defines/define_manager.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/actor_define.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/definitions/pet_define.h"
#include "roguelike/ai/ally_ai.h"
#include "roguelike/game_logic/union.h"
#include "roguelike/models/build_effects.h"
#include "roguelike/models/pet_hero_manager.h"

namespace Wallkeep::DuruderuzOdov {

std::string DescribeMissingActor(const PetDefine& petDefine, std::string_view what) {
    // Tells apart two causes of the same null actor: a define that exists but names no actor
    // class, and a name without a define, for which the nearest known one is offered.
    if (DefineManager::Instance().IsDefine<AppCore::ActorDefine>(petDefine.Actor)) {
        return Format(
            "ClientActorDefines.json: {0}.EntityType: {1} is missing; its EntityType "
            "names no actor class.",
            ShownName{petDefine.Actor}, what);
    }
    return Format(
        "PetDefines.json: {0}.Actor: {1} is missing; ClientActorDefines.json has no '{2}'{3}",
        ShownName{petDefine.Name}, what, ShownName{petDefine.Actor},
        OfferNearest(petDefine.Actor,
                     DefineManager::Instance().GetDefineNames<AppCore::ActorDefine>()));
}

std::shared_ptr<CityWall> CityWall::Create(ISingleFightController& fightController,
                                           const IPlayer& player, const PetDefine& petDefine,
                                           Vector3 position) {
    Actor* const added = fightController.AddActor(petDefine.Actor, Union::Player);
    if (!added) {
        throw InvalidDataException(DescribeMissingActor(petDefine, "The city wall's actor"));
    }
    Actor& actor = *added;
    ApplySlotStickers(actor, player, petDefine.SlotIndex);
    actor.GetNode().SetPosition(position);
    actor.GetNode().SetDirection(Vector3::Forward);
    return std::make_shared<CityWall>(actor);
}

// The effect starts at zero and so adds nothing yet. Later updates set its value instead of adding
// effects: totals of 100 and then 120 leave 120, not 220.
CityWall::CityWall(Actor& actor)
    : _actor(&actor),
      _attackForceEffect(actor.GetCharacters().AddEffect(Models::CharacterType::AttackForce, 0.0f,
                                                         Models::CharacterEffectStyle::Absolute)) {}

void CityWall::Init() {
    Actor& actor = GetActor();
    actor.Born();
    // By now the stickers, the level's buffs and the zero attack force effect have been added, so
    // the evaluation takes them in.
    actor.GetCharacters().Evaluate();
    // If death destroyed the actor, its `OnDestroy` handler would drop the run's kill and damage
    // subscriptions as soon as the wall fell.
    actor.SetDestroyOnDied(false);
    if (auto* brain = dynamic_cast<CityWallAI*>(actor.GetAI())) {
        // `weak_from_this` needs a shared pointer that already owns the wall, which `Create` has
        // made; in the constructor it would be empty. An actor with another kind of AI is left
        // alone.
        brain->SetCityWall(weak_from_this());
    }
}

void CityWall::Clean() {
    if (_attackForceEffect) {
        GetActor().GetCharacters().RemoveEffect(_attackForceEffect);
    }
}

void CityWall::UpdateAttackForceEffect() {
    // Until a hero manager is set there is no total to take, and the effect keeps its value.
    if (_petHeroManager && _attackForceEffect) {
        _attackForceEffect->SetValue(_petHeroManager->GetTotalAttackForce());
    }
}

} // namespace Wallkeep::DuruderuzOdov
