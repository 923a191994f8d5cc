/*
 * Steps a ring's radius by speed times the logic interval, up to the larger bound or down to the
 * smaller, and clamps it there. DoInit must run first, since it supplies the ring.
 */
#include "fight_core/rings/ring_montion.h"

#include "common/pools/object_pool.h"
#include "common/timers/logic_time.h"
#include "fight_core/rings/ring.h"

namespace Wallkeep::AppCore {

void RingMontion::DoInit(Ring& ring, float beginRadius, float endRadius) {
    _ring = &ring;
    _beginRadius = beginRadius;
    _endRadius = endRadius;
    _speed = ring.GetDefine().Speed;
}

void RingMontion::Destroy() {
    ObjectPool::Instance().Return(this);
}

bool ZoomInRingMontion::DoUpdate() {
    const float radius = _ring->GetRadius() + _speed * LogicTime::IntervalSeconds;
    // With a bound of 5, stepping from 4 to 5 goes on; 6 is clamped and ends the pass.
    const bool isOver = radius > _endRadius;
    _ring->SetRadius(isOver ? _endRadius : radius);
    return isOver;
}

bool ZoomOutRingMontion::DoUpdate() {
    const float radius = _ring->GetRadius() - _speed * LogicTime::IntervalSeconds;
    const bool isOver = radius < _beginRadius;
    _ring->SetRadius(isOver ? _beginRadius : radius);
    return isOver;
}

} // namespace Wallkeep::AppCore
