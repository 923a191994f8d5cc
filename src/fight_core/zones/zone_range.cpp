/*
 * Watches a circle around the zone's owner and keeps the set of actors inside it. A frame counter
 * queues the search work; its execution only fills two lists, and its completion then changes the
 * set and raises the events. Deaths and destructions bypass the work and take an actor out
 * directly. The destroyed flag is set before the tear-down starts, and handlers that run during it
 * rely on that.
 */
#include "fight_core/zones/zone_range.h"

#include "common/pools/object_pool.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/union_type.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "fight_core/frame/logic_work_manager.h"
#include "fight_core/quad_tree/plot_info_in_quad_tree.h"
#include "fight_core/quad_tree/quad_entity.h"
#include "fight_core/zones/zone.h"

namespace Wallkeep::AppCore {

ZoneRange* ZoneRange::Create(Zone& zone, float radius, UnionType unionType, int frameCount) {
    return ObjectPool::Instance().Rent<ZoneRange>(zone, radius, unionType, frameCount);
}

void ZoneRange::DoInit(Zone& zone, float radius, UnionType unionType, int frameCount) {
    _zone = &zone;
    _radius = radius;
    _unionType = unionType;
    _frameCount = frameCount;
    _updateFrameCount = 0;
    _isDestroyed = false;
    LogicFrameManager::Instance().OnUpdate.Add(Bind<&ZoneRange::LogicFrameUpdate>(this));
}

void ZoneRange::Destroy() {
    if (!_isDestroyed) {
        _isDestroyed = true;
        ObjectPool::Instance().Return(this);
    }
}

void ZoneRange::DoBeforeDestroy() {
    // Needs the zone pointer, which `DoDestroy` resets.
    GetZone().RemoveRange(*this);
}

void ZoneRange::DoDestroy() {
    // Emptying the lists also stops a completion loop that is running further up the stack.
    _findWork.Clear();
    LogicWorkManager::Instance().RemoveWork(_findWork);
    LogicFrameManager::Instance().OnUpdate.Remove(Bind<&ZoneRange::LogicFrameUpdate>(this));
    // Handlers are still attached and the zone still set, so the last leave events arrive and can
    // read both.
    LeaveAll();
    OnEnter.Clear();
    OnLeave.Clear();
    _zone = nullptr;
}

void ZoneRange::LogicFrameUpdate(LogicFrameManager& /*frames*/) {
    // With a frame count of 3 the work is queued on every third update; with 1 or less, on every
    // update.
    if (_isDestroyed || ++_updateFrameCount < _frameCount) {
        return;
    }
    _updateFrameCount = 0;
    LogicWorkManager::Instance().AddWork(_findWork, this);
}

void ZoneRange::Enter(Actor& actor) {
    // The flag keeps a leave handler from letting somebody in during tear-down. A failed `TryAdd`
    // means the actor is inside already, so its events are not bound twice.
    if (_isDestroyed || actor.IsDestructionAnnounced() || !_actors.TryAdd(actor.GetId(), &actor)) {
        return;
    }
    actor.OnDied += Bind<&ZoneRange::ActorDied>(this);
    actor.OnDestroy += Bind<&ZoneRange::Leave>(this);
    OnEnter(*this, actor);
}

void ZoneRange::Leave(Actor& actor) {
    // Removed before the event is raised, so a handler that calls `Leave` again for this actor
    // changes nothing.
    if (!_actors.Remove(actor.GetId())) {
        return;
    }
    actor.OnDied -= Bind<&ZoneRange::ActorDied>(this);
    actor.OnDestroy -= Bind<&ZoneRange::Leave>(this);
    OnLeave(*this, actor);
}

void ZoneRange::LeaveAll() {
    // Looks up the last entry afresh each time, since each `Leave` alters the dictionary.
    while (!_actors.IsEmpty()) {
        Leave(**_actors.GetValues().Reversed().begin());
    }
}

void ZoneRange::ActorDied(Actor& actor, Actor& /*attacker*/) {
    Leave(actor);
}

bool ZoneRange::SearchesUnion(const Actor& owner, int unionId) const {
    const UnionType relation = unionId == owner.GetUnion() ? UnionType::Same : UnionType::NotSame;
    // For an owner in union 1, the tree of union 2 is searched if `NotSame` is set or if the flags
    // include union 2 itself.
    return HasAny(_unionType, relation) || UnionHelper::HasUnion(_unionType, unionId);
}

bool ZoneRange::BelongsInside(const Actor& owner, const Actor& actor) const {
    return actor.IsValidState() && owner.InRange(actor.GetNode().GetPosition(), _radius);
}

void ZoneRange::FindWork::Clear() {
    _leaveActors.clear();
    _enterActors.clear();
}

void ZoneRange::FindWork::OnExecute() {
    Clear();
    const Actor& owner = _zoneRange.GetZone().GetActor();
    for (Actor* actor : _zoneRange._actors.GetValues()) {
        if (!_zoneRange.BelongsInside(owner, *actor)) {
            // Only noted here, because leaving now would change the dictionary during the loop
            // over it.
            _leaveActors.push_back(actor);
        }
    }
    for (const auto& [unionId, tree] : Actor::GetFightController().GetPlotInfoInQuadTrees()) {
        if (_zoneRange.SearchesUnion(owner, unionId)) {
            FindNewcomers(owner, *tree);
        }
    }
}

/// An actor that lies in several leaves is listed as often, and enters once.
void ZoneRange::FindWork::FindNewcomers(const Actor& owner, const PlotInfoInQuadTree& tree) {
    const auto offer = [&](const QuadEntity& entity, IQuadObject& object) {
        // Those inside were already judged by the loop in `OnExecute`.
        if (_zoneRange._actors.ContainsKey(entity.GetObjectId())) {
            return true;
        }
        auto* actor = dynamic_cast<Actor*>(&object);
        if (actor && actor != &owner && _zoneRange.BelongsInside(owner, *actor)) {
            _enterActors.push_back(actor);
        }
        return true;
    };
    tree.Search(owner.GetNode().GetPosition(), _zoneRange._radius, offer);
}

void ZoneRange::FindWork::OnComplete() {
    // By index: a handler that destroys the range empties the lists.
    for (std::size_t i = 0; i < _leaveActors.size(); ++i) {
        _zoneRange.Leave(*_leaveActors[i]);
    }
    for (std::size_t i = 0; i < _enterActors.size(); ++i) {
        _zoneRange.Enter(*_enterActors[i]);
    }
    Clear();
}

} // namespace Wallkeep::AppCore
