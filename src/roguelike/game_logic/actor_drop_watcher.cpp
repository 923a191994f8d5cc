/*
 * Hooks handlers onto each actor that carries something to drop when it enters the fight, pays out
 * on its kill and unhooks them on its destruction.
 */
#include "roguelike/game_logic/actor_drop_watcher.h"

#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "roguelike/actor_drop/drop_actor_spawner_manager.h"
#include "roguelike/game_logic/single_player_game_logic.h"

namespace Wallkeep::DuruderuzOdov {

void ActorDropWatcher::Init() {
    _addedActors = _gameLogic.GetFightController().OnActorAdded.Subscribe(
        Bind<&ActorDropWatcher::Watch>(this));
    _actorDropManager.Init(_gameLogic);
}

void ActorDropWatcher::UnInit() {
    _addedActors.Reset();
    _actorDropManager.UnInit();
}

void ActorDropWatcher::Watch(ISingleFightController&, Actor& actor) {
    // Judged once, as the actor is added: one that carries nothing at that moment gets no
    // handlers.
    const bool carriesDrop =
        !actor.GetDropActorSpawner().empty() || !actor.GetDefine().ActorDrop.empty();
    // An actor whose destruction is already announced is past the event that calls `Forget`, so it
    // is not hooked.
    if (carriesDrop && !actor.IsDestructionAnnounced()) {
        actor.OnKilledBy += Bind<&ActorDropWatcher::PayOut>(this);
        actor.OnDestroy += Bind<&ActorDropWatcher::Forget>(this);
    }
}

void ActorDropWatcher::Forget(Actor& actor) {
    actor.OnKilledBy -= Bind<&ActorDropWatcher::PayOut>(this);
    actor.OnDestroy -= Bind<&ActorDropWatcher::Forget>(this);
}

void ActorDropWatcher::PayOut(Actor& actor, Actor&, const AppCore::DamageSource&) {
    if (!actor.GetDropActorSpawner().empty()) {
        DropActorSpawnerManager::Instance().Spawn(_gameLogic, actor.GetNode().GetPosition(),
                                                  actor.GetDropActorSpawner());
    }
    // Without a player the actor's own drop has no receiver and is left out, while the drop actors
    // above still appear.
    FightingPlayer* player = _gameLogic.GetPlayer();
    if (player && !actor.GetDefine().ActorDrop.empty()) {
        _actorDropManager.ApplyDrop(*player, actor.GetDefine().ActorDrop,
                                    actor.GetActorDropCount());
    }
}

} // namespace Wallkeep::DuruderuzOdov
