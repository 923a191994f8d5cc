/*
 * Enters the brains in a type module under fixed names, each with `AI` as its base.
 */
#include "roguelike/ai/register_brains.h"

#include "base/type_registry.h"
#include "roguelike/ai/ally_ai.h"
#include "roguelike/ai/death_rush_monster_ai.h"
#include "roguelike/ai/monster_ai.h"

namespace Wallkeep::DuruderuzOdov {

void RegisterBrains(TypeModule& types) {
    // `AllyAI` is not entered, since it serves here as the shared base of `CityWallAI` and
    // `HeroAI`.
    types.Add<CityWallAI, AppCore::AI>("DuruderuzOdov.AI.CityWallAI");
    types.Add<DeathRushMonsterAI, AppCore::AI>("DuruderuzOdov.AI.DeathRushMonsterAI");
    types.Add<HeroAI, AppCore::AI>("DuruderuzOdov.AI.HeroAI");
    types.Add<MonsterAI, AppCore::AI>("DuruderuzOdov.AI.MonsterAI");
}

} // namespace Wallkeep::DuruderuzOdov
