#pragma once

#include <vector>

#include "common/pools/handle.h"

namespace Wallkeep::AppCore {

/// Entities that their maker takes back together, and that may end by themselves before then.
template <class TEntity>
class EntityGroup {
public:
    /// Takes what a creation returns, so null is ignored.
    void Add(TEntity* entity) {
        if (entity) {
            std::erase(_members, nullptr);
            _members.emplace_back(entity);
        }
    }

    /// Destroys the members that still live, the oldest first.
    void DestroyAll() {
        // One at a time, since a destruction may come back to the group.
        while (!_members.empty()) {
            const Handle<TEntity> member = _members.front();
            _members.erase(_members.begin());
            if (member) {
                member->Destroy();
            }
        }
    }

private:
    std::vector<Handle<TEntity>> _members;
};

} // namespace Wallkeep::AppCore
