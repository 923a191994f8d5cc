/*
 * Destroys put-off entities in the order they were queued.
 */
#include "fight_core/entities/delay_destroy_queue.h"

#include <algorithm>
#include <limits>

namespace Wallkeep::AppCore {

void DelayDestroyQueue::Apply(int count) {
    int remaining = std::max(count, 1);
    while (remaining > 0 && !_entities.empty()) {
        EntityBase* entity = _entities.front().Get();
        // Removed before `Destroy` runs, since that may change the queue. An entity that has
        // already ended does not use up the count.
        _entities.pop_front();
        if (entity) {
            --remaining;
            entity->Destroy();
        }
    }
}

void DelayDestroyQueue::ApplyAll() {
    Apply(std::numeric_limits<int>::max());
}

} // namespace Wallkeep::AppCore
