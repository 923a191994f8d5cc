#pragma once

#include <map>
#include <memory>

#include "base/checks.h"
#include "base/event.h"
#include "common/pools/poolable_object.h"
#include "fight_core/sight/sight_object.h"

namespace Wallkeep::AppCore {

/// Lends one object's sight to any number of unions, each with a radius of its own.
class SightItemController final : public IPoolableObject {
public:
    Event<SightItemController&, int> OnAfterAddUnion;
    Event<SightItemController&, int> OnAfterRemoveUnion;
    Event<SightItemController&, int, float> OnRadiusChanged;
    /// Never raised.
    Event<SightItemController&, bool> OnEnabledChanged;

    /// A fixed item is marked once when it joins a union, and those marks are taken back when it
    /// leaves, wherever it has gone meanwhile. Any other is marked anew in each pass.
    bool IsFixedSight = false;

    static SightItemController* Create(ISightManager& manager, ISightObject& sightObject);
    /// Leaves every union.
    void Destroy();

    void DoInit(ISightManager& manager, ISightObject& sightObject);

    ISightObject& GetSightObject() const { return Require(_sightObject, "The seeing object"); }

    /// Counted: a repeated addition keeps the first radius, and needs a removal of its own.
    void AddUnion(int unionId, float radius);
    void RemoveUnion(int unionId);
    bool ExistUnion(int unionId) const { return _unionItems.contains(unionId); }
    /// From the highest union down, whatever their counts.
    void ClearUnions();

    /// 0 for a union that it has not joined.
    float GetSightRadius(int unionId) const;
    void SetSightRadius(int unionId, float radius);

private:
    struct UnionItem {
        int RefCount = 0;
        float Radius = 0.0f;
    };

    void DoDestroy() override;
    ISightManager& GetManager() const { return Require(_manager, "The sight manager"); }
    void LeaveUnion(int unionId);

    std::shared_ptr<ISightManager> _manager;
    ISightObject* _sightObject = nullptr;
    std::map<int, UnionItem> _unionItems;
};

} // namespace Wallkeep::AppCore
