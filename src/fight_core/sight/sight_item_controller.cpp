/*
 * Keeps a count and a radius per union for one seeing object, and mirrors membership into the
 * manager. The first AddUnion for a union registers the controller there, and the removal that
 * brings the count to 0 takes it out. The manager reads the radius back through GetSightRadius, so
 * an entry exists before registration.
 */
#include "fight_core/sight/sight_item_controller.h"

#include "common/pools/object_pool.h"
#include "fight_core/sight/sight_manager.h"

namespace Wallkeep::AppCore {

SightItemController* SightItemController::Create(ISightManager& manager,
                                                 ISightObject& sightObject) {
    return ObjectPool::Instance().Rent<SightItemController>(manager, sightObject);
}

void SightItemController::Destroy() {
    ObjectPool::Instance().Return(this);
}

void SightItemController::DoInit(ISightManager& manager, ISightObject& sightObject) {
    _manager = manager.shared_from_this();
    _sightObject = &sightObject;
    _unionItems.clear();
    // To take effect, it must be set between Create and AddUnion, because the manager marks a
    // fixed item on joining.
    IsFixedSight = false;
    OnAfterAddUnion.Clear();
    OnAfterRemoveUnion.Clear();
    OnRadiusChanged.Clear();
    OnEnabledChanged.Clear();
}

void SightItemController::DoDestroy() {
    // Leaving a union needs both the manager and the object, so this precedes their release.
    ClearUnions();
    _manager = nullptr;
    _sightObject = nullptr;
}

void SightItemController::AddUnion(int unionId, float radius) {
    const auto [item, isNew] = _unionItems.try_emplace(unionId, UnionItem{.Radius = radius});
    ++item->second.RefCount;
    if (isNew) {
        GetManager().AddItemController(unionId, *this);
        OnAfterAddUnion(*this, unionId);
    }
}

void SightItemController::RemoveUnion(int unionId) {
    const auto item = _unionItems.find(unionId);
    if (item != _unionItems.end() && --item->second.RefCount <= 0) {
        LeaveUnion(unionId);
    }
}

void SightItemController::ClearUnions() {
    // The last entry is looked up anew each time, as handlers may change the map.
    while (!_unionItems.empty()) {
        LeaveUnion(_unionItems.rbegin()->first);
    }
}

void SightItemController::LeaveUnion(int unionId) {
    // The manager still needs the radius.
    GetManager().RemoveItemController(unionId, *this);
    // Erased before the event, so handlers find that ExistUnion is already false.
    _unionItems.erase(unionId);
    OnAfterRemoveUnion(*this, unionId);
}

float SightItemController::GetSightRadius(int unionId) const {
    const auto item = _unionItems.find(unionId);
    return item != _unionItems.end() ? item->second.Radius : 0.0f;
}

void SightItemController::SetSightRadius(int unionId, float radius) {
    if (const auto item = _unionItems.find(unionId); item != _unionItems.end()) {
        item->second.Radius = radius;
        OnRadiusChanged(*this, unionId, radius);
    }
}

} // namespace Wallkeep::AppCore
