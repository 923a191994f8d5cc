/*
 * Gives a scene object back to the pool after a set wait, or earlier when Free is called. Init
 * arms the timer, Tick frees on expiry, and the create and destroy hooks keep the manager's list
 * in step.
 */
#include "app_client/auto_free_resource.h"

#include "app_client/auto_free_resource_manager.h"
#include "app_client/scene_object_pool.h"
#include "base/numerics.h"
#include "common/timers/timer_factory.h"
#include "platform/engine/scene_object.h"

namespace Wallkeep::AppClient {

void AutoFreeResource::DescribeFields(FieldTable<AutoFreeResource>& fields) {
    WALLKEEP_FIELD(fields, WaitSeconds);
    WALLKEEP_FIELD(fields, DelayFreeSeconds);
    WALLKEEP_FIELD(fields, FreeOnFightStop);
}

void AutoFreeResource::Init(std::string_view assetName) {
    _name = assetName;
    const std::int64_t wait = SecondsToMilliseconds(WaitSeconds);
    if (wait <= 0) {
        return;
    }
    // A repeated Init reuses the timer and restarts its wait from the beginning.
    if (!_timer) {
        _timer = CreateLogicTimer("AutoFreeResource.Timer", Bind<&AutoFreeResource::Tick>(this));
    }
    _timer->Restart(wait);
}

void AutoFreeResource::Free(bool noDelay) {
    // The timer doubles as the mark of a pending free: Destroy resets it, so a second call ends
    // here, as does one made when Init set no wait.
    if (!_timer) {
        return;
    }
    Destroy();
    if (IsDestroyed()) {
        return;
    }
    if (!noDelay && DelayFreeSeconds > 0.0f) {
        SceneObjectPool::DelayFree(&GetSceneObject(), SecondsToMilliseconds(DelayFreeSeconds));
    } else {
        SceneObjectPool::Free(&GetSceneObject());
    }
    onFree(*this);
}

void AutoFreeResource::Destroy() {
    _timer.Reset();
}

void AutoFreeResource::DoCreate() {
    AutoFreeResourceManager::Instance().Add(*this);
}

void AutoFreeResource::DoDestroy() {
    AutoFreeResourceManager::Instance().Remove(*this);
}

void AutoFreeResource::Tick() {
    // Expiry still honours DelayFreeSeconds; only a caller passing true skips it.
    Free(false);
}

} // namespace Wallkeep::AppClient
