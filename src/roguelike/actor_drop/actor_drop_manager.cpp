/*
 * Builds the drops up front and finds them by define name at each pickup, so a pickup creates no
 * drop.
 */
#include "roguelike/actor_drop/actor_drop_manager.h"

#include "common/defines/define_manager.h"
#include "roguelike/actor_drop/actor_drop.h"

namespace Wallkeep::DuruderuzOdov {

using AppCore::ActorDropDefine;

void ActorDropManager::Init(ISinglePlayerGameLogic& gameLogic) {
    // Without this, a second `Init` would lose track of the earlier drops, which still point to
    // the earlier game logic.
    UnInit();
    DefineManager::Instance().ForeachDefines<ActorDropDefine>([&](const ActorDropDefine& define) {
        if (ActorDrop* drop = ActorDrop::Create(define.Name, gameLogic)) {
            _actorDrops.Add(define.Name, drop);
        }
        return true;
    });
}

void ActorDropManager::UnInit() {
    for (ActorDrop* drop : _actorDrops.GetValues()) {
        // The table holds plain pointers, so clearing it would not end the drops.
        drop->Destroy();
    }
    _actorDrops.Clear();
}

void ActorDropManager::ApplyDrop(FightingPlayer& player, std::string_view actorDrop,
                                 int dropCount) {
    if (ActorDrop* drop = _actorDrops.GetValueOrDefault(actorDrop)) {
        drop->ApplyTo(player, dropCount);
    }
}

} // namespace Wallkeep::DuruderuzOdov
