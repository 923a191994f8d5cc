/*
 * Registers with the template's context and, when that reports success, allocates an ordinary copy
 * from the pool. A failed load also ends the operation, but with no object. The operation itself
 * is rented and returned, so its cleanup withdraws the registration to keep a late report from
 * reaching the next renter.
 */
#include "app_client/scene_object_allocate_async_operation.h"

#include "app_client/scene_object_pool.h"
#include "common/pools/object_pool.h"

namespace Wallkeep::AppClient {

SceneObjectAllocateAsyncOperation* SceneObjectAllocateAsyncOperation::Create(
    std::string_view resName, bool active) {
    return ObjectPool::Instance().Rent<SceneObjectAllocateAsyncOperation>(resName, active);
}

void SceneObjectAllocateAsyncOperation::DoInit(std::string_view resName, bool active) {
    // Reset before registering, so that a report during the registration would not be overwritten.
    _isDone = false;
    _sceneObject = nullptr;
    _resName = resName;
    _active = active;
    SceneObjectPool::RegisterAssetLoadedComplete(
        _resName, Bind<&SceneObjectAllocateAsyncOperation::Complete>(this));
}

void SceneObjectAllocateAsyncOperation::Destroy(bool freeSceneObject) {
    // Before completion or after a failed load there is no object, and `Free` would only log a
    // warning.
    if (freeSceneObject && _sceneObject) {
        SceneObjectPool::Free(_sceneObject);
    }
    ObjectPool::Instance().Return(this);
}

void SceneObjectAllocateAsyncOperation::DoBeforeDestroy() {
    SceneObjectPool::UnregisterAssetLoadedComplete(
        _resName, Bind<&SceneObjectAllocateAsyncOperation::Complete>(this));
    _sceneObject = nullptr;
    _resName.clear();
}

void SceneObjectAllocateAsyncOperation::Complete(Engine::SceneObject* assetObject) {
    if (assetObject) {
        _sceneObject = SceneObjectPool::Allocate(_resName, nullptr, true, _active);
    }
    _isDone = true;
}

} // namespace Wallkeep::AppClient
