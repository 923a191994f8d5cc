#pragma once

#include <deque>

#include "base/process_state.h"
#include "common/defines/entity.h"
#include "common/pools/handle.h"

namespace Wallkeep::AppCore {

/// The entities of one class whose destruction has been put off, oldest first. One whose life ends
/// while it waits is passed over.
class DelayDestroyQueue {
public:
    /// `TEntity` may be incomplete.
    template <class TEntity>
    static DelayDestroyQueue& Of() {
        struct QueueOfClass : DelayDestroyQueue {};
        return ProcessWide<QueueOfClass>::Get();
    }

    int GetCount() const { return static_cast<int>(_entities.size()); }

    void Add(Handle<EntityBase> entity) { _entities.push_back(entity); }

    /// Destroys up to `count` entities, and at least one.
    void Apply(int count);
    /// Also destroys those that are queued meanwhile.
    void ApplyAll();

private:
    std::deque<Handle<EntityBase>> _entities;
};

} // namespace Wallkeep::AppCore
