/*
 * Stores a tracker's point, raises `OnPositionChanged` when it is set to another one, and takes
 * trackers from the object pool and returns them to it.
 */
#include "fight_core/entities/target_tracker.h"

#include "common/pools/object_pool.h"

namespace Wallkeep::AppCore {

void TargetTracker::SetPosition(Vector3 position, float speed) {
    if (position == _position) {
        return;
    }
    const Vector3 old = std::exchange(_position, position);
    OnPositionChanged(*this, old, position, speed);
}

void TargetTracker::Destroy() {
    ObjectPool::Instance().Return(this);
}

FixedTargetTracker* FixedTargetTracker::Create(Vector3 position) {
    return ObjectPool::Instance().Rent<FixedTargetTracker>(position);
}

} // namespace Wallkeep::AppCore
