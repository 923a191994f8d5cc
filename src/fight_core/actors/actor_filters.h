#pragma once

#include <array>

#include "base/checks.h"
#include "base/priority_queue.h"
#include "common/pools/handle.h"
#include "fight_core/actors/buff_duration_filter.h"
#include "fight_core/actors/damage.h"

namespace Wallkeep::AppCore {

/// Filters that run in the order of a `PriorityQueue` walk. It owns none of them.
template <class TFilter>
class FilterQueue {
public:
    void Add(TFilter& filter, int priority) {
        auto* const pooled = dynamic_cast<IPoolableObject*>(&filter);
        _queue.Enqueue({&filter, pooled, pooled != nullptr}, priority);
    }
    /// One occurrence, if there is one.
    void Remove(TFilter& filter) { _queue.Remove(&filter); }
    void Clear() { _queue.Clear(); }

    /// Visits the filters that the queue holds now, until `visit` answers false. A pooled one that
    /// has been destroyed by its turn is skipped.
    template <class Visitor>
    void Run(Visitor visit) const {
        if (_queue.IsEmpty()) {
            return;
        }
        for (const Entry& entry : _queue.Snapshot()) {
            if ((!entry.IsPooled || entry.Life) && !visit(*entry.Filter)) {
                return;
            }
        }
    }

private:
    struct Entry {
        bool operator==(const TFilter* filter) const { return Filter == filter; }

        TFilter* Filter;
        Handle<IPoolableObject> Life;
        bool IsPooled;
    };

    PriorityQueue<Entry> _queue;
};

/// The filters of one actor for either the hits it deals or the hits it takes.
class DamageFilters {
public:
    FilterQueue<ICalcDamageFilter>& GetCalcQueue() { return _calcFilters; }
    FilterQueue<IDamageFilter>& GetQueue(DamageFilterType type) {
        return At(_typedFilters, ToUnderlying(type));
    }

    void FilterCalcDamage(Actor& target, DamageParams& damageParams,
                          DamageSource& damageSource) const {
        _calcFilters.Run([&](ICalcDamageFilter& filter) {
            filter.Filter(target, damageParams, damageSource);
            return true;
        });
    }

    /// Ends after the first filter that leaves nothing; the first one runs whatever the amount.
    void FilterDamage(DamageFilterType type, Actor& target, Actor& attacker, float& blood,
                      DamageType damageType, DamageSource& damageSource) {
        GetQueue(type).Run([&](IDamageFilter& filter) {
            filter.Filter(target, attacker, blood, damageType, damageSource);
            return blood > 0.0f;
        });
    }

    void Clear() {
        _calcFilters.Clear();
        for (FilterQueue<IDamageFilter>& queue : _typedFilters) {
            queue.Clear();
        }
    }

private:
    FilterQueue<ICalcDamageFilter> _calcFilters;
    /// By `DamageFilterType`.
    std::array<FilterQueue<IDamageFilter>, 2> _typedFilters;
};

/// Every filter queue of an actor.
struct ActorFilters {
    void Clear() {
        Dealt.Clear();
        Taken.Clear();
        BuffDuration.Clear();
    }

    DamageFilters Dealt;
    DamageFilters Taken;
    FilterQueue<IBuffDurationFilter> BuffDuration;
};

} // namespace Wallkeep::AppCore
