/*
 * Turns the name of a spawner into drop actors around a point. `Spawn` looks the name up in the
 * table that `Start` loaded, gathers the fixed drops and then the drawn ones in one list, and
 * hands that list to `Scatter`. Actors are added first and born last, because the scatter radius
 * depends on the largest of them. The choice of drops and their places both draw from the logic
 * generator, so the number and order of the draws affect what the fight draws later.
 */
#include "roguelike/actor_drop/drop_actor_spawner_manager.h"

#include <algorithm>
#include <vector>

#include "base/numerics.h"
#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "common/pools/collection_pool.h"
#include "common/random/probability_selector.h"
#include "common/random/random_extensions.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/static_actor_manager.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/definitions/config_consts.h"
#include "fight_core/definitions/content_tables.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/game_logic/union.h"

namespace Wallkeep::DuruderuzOdov {

using AppCore::DropActorSpawner;

namespace {

using NewDrops = std::vector<Handle<Actor>>;

/// A new drop is listed among the static actors only at its birth, so those of one spawn never
/// stack on each other.
void AddDrops(ISingleFightController& fight, std::string_view defineName, int amount,
              Vector3 position, NewDrops& drops) {
    for (int i = 0; i < amount; ++i) {
        // With an amount of 5 and a pile that holds 7, the first round raises the pile to 12 and
        // adds no actor.
        if (Actor* pile = fight.GetStaticActorManager().TryGetActor(defineName, position)) {
            // The pile takes the rest of the amount, as it would take them one by one.
            pile->SetActorDropCount(SaturatingAdd(pile->GetActorDropCount(), amount - i));
            return;
        }
        if (Actor* drop = fight.AddActor(defineName, Union::Drop)) {
            drops.emplace_back(drop);
        }
    }
}

// Needs at least one entry in `Probables`. The selector is built anew for each draw, so one spawn
// can draw the same entry more than once.
const DropActorSpawner::Probable& DrawProbable(const DropActorSpawner& spawner) {
    auto selector = ProbabilitySelector<int>::CreateWithLogicRandom();
    for (int index = 0; index < std::ssize(spawner.Probables); ++index) {
        selector.AddCapped(index, spawner.Probables[index].Weight);
    }
    return spawner.Probables[selector.Select(false)];
}

void Scatter(const NewDrops& drops, Vector3 position) {
    // One radius serves the whole spawn: drops with radii of 0.3 and 0.8 all land within 0.8 of
    // the centre.
    float maxRadius = 0.0f;
    for (const Handle<Actor>& drop : drops) {
        if (drop) {
            drop->GetNode().SetDirection(Vector3::Back);
            maxRadius = std::max(maxRadius, drop->GetRadius());
        }
    }
    for (const Handle<Actor>& drop : drops) {
        // Both numbers are drawn even for a drop that is gone, so the drops after it get the same
        // numbers either way.
        const float angle = RandomExtensions::Next(LogicRandom::Instance(), 0.0f, 2.0f * Pi);
        const float distance = RandomExtensions::Next(LogicRandom::Instance(), 0.0f, maxRadius);
        if (drop) {
            // The count is set before the birth, because from then on a static drop can be found
            // as a pile and added to.
            drop->SetActorDropCount(1);
            // The height stays as given. An angle of 0 and a distance of 0.5 move the drop by 0.5
            // along Z and not at all along X.
            drop->GetNode().SetPosition({position.X + Sin(angle) * distance, position.Y,
                                         position.Z + Cos(angle) * distance});
            drop->Born();
        }
    }
}

} // namespace

void DropActorSpawnerManager::Start() {
    _config = ConfigManager::Instance().Get<Config>(AppCore::ConfigConsts::DropActorSpawner, true);
    if (_config) {
        ContentReferences::Instance().AddFile(AppCore::ConfigConsts::DropActorSpawner,
                                              AppCore::ContentTables::DropActorSpawners);
    }
}

void DropActorSpawnerManager::Spawn(ISinglePlayerGameLogic& gameLogic, Vector3 position,
                                    std::string_view name) const {
    // A missing table and an unknown name both end here, before anything is drawn or added.
    const DropActorSpawner* spawner = _config ? _config->TryGetValue(name) : nullptr;
    if (!spawner) {
        return;
    }
    ISingleFightController& fight = gameLogic.GetFightController();
    const auto drops = ListPool<Handle<Actor>>::Instance().Rent();

    for (const auto& inevitable : spawner->Inevitables) {
        AddDrops(fight, inevitable.DropActorName, inevitable.Amount, position, *drops);
    }
    // An empty list means no draws, whatever the count says, since `DrawProbable` indexes into the
    // list.
    const int drawCount = spawner->Probables.empty() ? 0 : spawner->ProbableSpawnCount;
    for (int draw = 0; draw < drawCount; ++draw) {
        const auto& probable = DrawProbable(*spawner);
        AddDrops(fight, probable.DropActorName, probable.Amount, position, *drops);
    }
    Scatter(*drops, position);
}

} // namespace Wallkeep::DuruderuzOdov
