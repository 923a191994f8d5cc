#pragma once

#include "common/pools/poolable_object.h"
#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

/// Moves a ring's radius between two bounds, of which `beginRadius` is the smaller.
class RingMontion : public IPoolableObject {
public:
    void DoInit(Ring& ring, float beginRadius, float endRadius);
    void Destroy();

    /// Makes one frame's step, and tells whether the pass is over. That takes a step beyond the
    /// bound: one that lands on it leaves the pass another frame.
    virtual bool DoUpdate() = 0;

protected:
    void DoDestroy() override { _ring = nullptr; }

    Ring* _ring = nullptr;
    float _beginRadius = 0.0f;
    float _endRadius = 0.0f;
    float _speed = 0.0f;
};

class ZoomInRingMontion final : public RingMontion {
public:
    bool DoUpdate() override;
};

class ZoomOutRingMontion final : public RingMontion {
public:
    bool DoUpdate() override;
};

} // namespace Wallkeep::AppCore
