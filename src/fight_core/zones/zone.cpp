/*
 * Lends out a pooled zone that lists the ranges around one actor, and announces when a range is
 * added or tears itself down.
 */
#include "fight_core/zones/zone.h"

#include "common/pools/object_pool.h"
#include "fight_core/zones/zone_range.h"

namespace Wallkeep::AppCore {

Zone* Zone::Create(Actor& actor) {
    return ObjectPool::Instance().Rent<Zone>(actor);
}

void Zone::Destroy() {
    ObjectPool::Instance().Return(this);
}

void Zone::DoDestroy() {
    // Comes first, because leave handlers that run while the ranges end can still ask the zone for
    // its actor.
    ClearRanges();
    OnRangeAdded.Clear();
    OnRangeRemoved.Clear();
    _actor = nullptr;
}

ZoneRange* Zone::AddRange(float radius, UnionType unionType, int frameCount) {
    ZoneRange* range = ZoneRange::Create(*this, radius, unionType, frameCount);
    _ranges.push_back(range);
    OnRangeAdded(*this, *range);
    return range;
}

void Zone::RemoveRange(ZoneRange& range) {
    if (std::erase(_ranges, &range) > 0) {
        OnRangeRemoved(*this, range);
    }
}

void Zone::ClearRanges() {
    while (!_ranges.empty()) {
        ZoneRange* range = _ranges.back();
        // Unlisted before it is destroyed, so the range's own call to `RemoveRange` finds nothing
        // and raises no event.
        _ranges.pop_back();
        range->Destroy();
    }
}

} // namespace Wallkeep::AppCore
