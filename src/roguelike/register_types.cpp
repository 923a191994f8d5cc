/*
 * Adds one module to the type registry and fills it through the register functions of the
 * settlement handlers, actor drops, brains, cards and curios, plus one engine component added
 * directly.
 */
#include "roguelike/register_types.h"

#include "base/type_registry.h"
#include "roguelike/actor_drop/actor_drop.h"
#include "roguelike/ai/register_brains.h"
#include "roguelike/curio/curio_kinds.h"
#include "roguelike/models/pet_hero_born_points.h"
#include "roguelike/settlement/settlement_handlers.h"
#include "roguelike/skill_card_lottery/card_kinds.h"

namespace Wallkeep::DuruderuzOdov {

void RegisterTypes(TypeRegistry& registry) {
    TypeModule& types = registry.AddModule(ModuleName);
    RegisterSettlementHandlers(types);
    RegisterActorDrops(types);
    RegisterBrains(types);
    // The prefix of this name is written out, so a change to `ModuleName` does not reach it.
    types.Add<PetHeroBornPoints, Engine::Component>("DuruderuzOdov.PetHeroBornPoints");
    RegisterCards(types);
    RegisterCurios(types);
}

} // namespace Wallkeep::DuruderuzOdov
