/*
 * Turns drop defines into rewards. `Create` has the define manager build the class that belongs to
 * a define, `DoInit` ties the new drop to the game logic, and `ApplyTo` changes the player in the
 * way of that class. The kinds keep no state of their own between calls, so one object can serve
 * any number of pickups.
 */
#include "roguelike/actor_drop/actor_drop.h"

#include <utility>

#include "base/numerics.h"
#include "base/text.h"
#include "base/type_registry.h"
#include "common/core/logger.h"
#include "common/defines/define_manager.h"
#include "common/random/logic_unique_id.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "models/maps/map.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"

namespace Wallkeep::DuruderuzOdov {

using AppCore::ActorDropDefine;

ActorDrop* ActorDrop::Create(std::string_view name, ISinglePlayerGameLogic& gameLogic) {
    return DefineManager::Instance().CreateEntity<ActorDrop, ActorDropDefine>(name, gameLogic);
}

void ActorDrop::DoInit(const ActorDropDefine& define, ISinglePlayerGameLogic& gameLogic) {
    Entity::DoInit(define, LogicUniqueId::NewId());
    _gameLogic = &gameLogic;
}

const Models::RoguelikeLevel* ActorDrop::GetLevel() const {
    // The map is asked for on each call and not kept, so the answer follows the fight's current
    // map.
    const Models::Map* map = _gameLogic->GetFightController().GetMap();
    return map ? map->GetRoguelikeLevel() : nullptr;
}

void AwardDropGroupNameDrop::ApplyTo(FightingPlayer& player, int /*dropCount*/) {
    player.AwardDropGroup.Add(GetDefine().Scheme);
}

void BuffDrop::ApplyTo(FightingPlayer& player, int /*dropCount*/) {
    // Without a wall actor the buff is lost; it is not kept for later.
    if (Actor* wall = player.TryGetActor()) {
        wall->AddBuff(GetDefine().Buff);
    }
}

void CoinDrop::ApplyTo(FightingPlayer& player, int /*dropCount*/) {
    // A pile of 3 still gives 66 coins, not 198, because the count is ignored.
    constexpr int CoinsPerDrop = 66;
    player.AddCoin(CoinsPerDrop, true);
}

void EquipDrop::ApplyTo(FightingPlayer& player, int /*dropCount*/) {
    ++player.EquipCount;
}

void ExpDrop::ApplyTo(FightingPlayer& player, int dropCount) {
    // An `Amount` of 5 and a pile of 4 give 20 experience. A product past the range of `int` stops
    // at its end and does not wrap round.
    player.AddExp(SaturatingMultiply(dropCount, GetDefine().Amount));
}

void PaperDrop::ApplyTo(FightingPlayer& player, int /*dropCount*/) {
    ++player.PaperCount;
}

void TreasureBoxDrop::ApplyTo(FightingPlayer& player, int /*dropCount*/) {
    const auto factory = TreasureBoxFactory::Instance().Factory;
    if (!factory) {
        Logger::Instance().LogError("The drop `{0}` needs a treasure box factory.",
                                    ShownName{GetDefine().Name});
    } else if (auto box = factory->Create(GetDefine().Scheme)) {
        // When the factory makes no box for the scheme, nothing is stored and nothing is logged.
        player.StoredTBoxes.push(std::move(box));
    }
}

// Each kind names `ActorDrop` as its base. The names are written out as text, so renaming a C++
// class leaves them as they are.
void RegisterActorDrops(TypeModule& types) {
    types.Add<ActorDrop>("DuruderuzOdov.ActorDrop.ActorDrop").With(EntityAttribute(true));
    types.Add<AwardDropGroupNameDrop, ActorDrop>("DuruderuzOdov.ActorDrop.AwardDropGroupNameDrop");
    types.Add<BuffDrop, ActorDrop>("DuruderuzOdov.ActorDrop.BuffDrop");
    types.Add<CoinDrop, ActorDrop>("DuruderuzOdov.ActorDrop.CoinDrop");
    types.Add<EquipDrop, ActorDrop>("DuruderuzOdov.ActorDrop.EquipDrop");
    types.Add<ExpDrop, ActorDrop>("DuruderuzOdov.ActorDrop.ExpDrop");
    types.Add<PaperDrop, ActorDrop>("DuruderuzOdov.ActorDrop.PaperDrop");
    types.Add<TreasureBoxDrop, ActorDrop>("DuruderuzOdov.ActorDrop.TreasureBoxDrop");
}

} // namespace Wallkeep::DuruderuzOdov
