#pragma once

#include <vector>

#include "base/checks.h"
#include "base/event.h"
#include "common/pools/poolable_object.h"
#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

class ZoneRange;

/// The circles that are watched around one actor. Every actor has one for its life.
class Zone final : public IPoolableObject {
public:
    Event<Zone&, ZoneRange&> OnRangeAdded;
    Event<Zone&, ZoneRange&> OnRangeRemoved;

    static Zone* Create(Actor& actor);
    void DoInit(Actor& actor) { _actor = &actor; }
    void Destroy();

    /// Throws `NullReferenceException` once the zone is destroyed.
    Actor& GetActor() const { return Require(_actor, "The zone's actor"); }
    /// Oldest first.
    const std::vector<ZoneRange*>& GetRanges() const { return _ranges; }

    /// The range looks around once in `frameCount` logic frames.
    ZoneRange* AddRange(float radius, UnionType unionType, int frameCount);
    /// For the range's own tear-down. To take a range off, destroy it.
    void RemoveRange(ZoneRange& range);
    /// Destroys the ranges, newest first, without `OnRangeRemoved`.
    void ClearRanges();

private:
    void DoDestroy() override;

    Actor* _actor = nullptr;
    std::vector<ZoneRange*> _ranges;
};

} // namespace Wallkeep::AppCore
