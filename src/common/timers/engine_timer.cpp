#include "common/timers/engine_timer.h"

#include "base/numerics.h"
#include "common/pools/object_pool.h"
#include "platform/engine/frame_loop.h"

namespace Wallkeep::inline Common2 {

EngineTimerManager::EngineTimerManager()
    : _frameUpdate(Engine::FrameLoop::Instance().OnUpdate.Subscribe([this] { Update(); })) {}

OwnedTimer EngineTimerManager::AddTimer(std::string_view name) {
    return OwnedTimer(*ObjectPool::Instance().Rent<EngineTimer>(*this, name));
}

std::int64_t EngineTimerManager::Now() const {
    // Rounded, because fifty frames of 0.02f add up to a hair under a second.
    return TruncateToLong(Round(Engine::FrameLoop::Instance().GetTime() * 1000.0));
}

} // namespace Wallkeep::inline Common2
