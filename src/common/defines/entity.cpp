/*
 * Sets an entity up when it is rented and hands it back to the pool when it is destroyed.
 */
#include "common/defines/entity.h"

#include "base/finally.h"
#include "common/pools/object_pool.h"

namespace Wallkeep::inline Common2 {

int IEntity::CompareTo(const IEntity& other) const {
    // Two comparisons instead of a subtraction, which could overflow: ids 3 and 5 give 0 - 1 = -1.
    return (GetId() > other.GetId()) - (GetId() < other.GetId());
}

void EntityBase::InitEntity(const Define& define, std::int64_t id) {
    _define = ShareDefine(define);
    _id = id;
    _isDestroying = false;
    _isDestroyed = false;
}

void EntityBase::Destroy() {
    if (_isDestroyed || _isDestroying) {
        return;
    }
    // Set before the handlers run, so that a handler calling `Destroy` again does nothing.
    _isDestroying = true;
    TryFinally([this] { RaiseOnDestroy(); },
               [this] {
                   ObjectPool::Instance().Return(this);
                   _isDestroying = false;
                   _isDestroyed = true;
               });
}

} // namespace Wallkeep::inline Common2
