/*
 * Waits on the scene-object pool for a template, then instantiates it under the placeholder's
 * transform and tells the subscribers. The copy outlives `UnInit`, so a placeholder that is lent
 * again with its copy registers no second wait. `_isWaiting` pairs each registration with at most
 * one removal.
 */
#include "app_client/pooled_scene_object_async_loader.h"

#include <utility>

#include "app_client/scene_object_pool.h"
#include "platform/engine/scene_template.h"

namespace Wallkeep::AppClient {

PooledSceneObjectAsyncLoader::~PooledSceneObjectAsyncLoader() {
    // A placeholder that was never active dies without `DoDestroy`.
    StopWaiting();
}

void PooledSceneObjectAsyncLoader::Init(std::string_view resName) {
    // Before `_resName` changes, since the removal must use the name that was registered.
    StopWaiting();
    _resName = resName;
    if (!_prefab) {
        _isWaiting = true;
        SceneObjectPool::RegisterAssetLoadedComplete(
            _resName, Bind<&PooledSceneObjectAsyncLoader::Complete>(this));
    }
}

void PooledSceneObjectAsyncLoader::UnInit() {
    StopWaiting();
    OnCompleted._handlers.Clear();
}

void PooledSceneObjectAsyncLoader::DoDestroy() {
    UnInit();
}

void PooledSceneObjectAsyncLoader::StopWaiting() {
    if (std::exchange(_isWaiting, false)) {
        SceneObjectPool::UnregisterAssetLoadedComplete(
            _resName, Bind<&PooledSceneObjectAsyncLoader::Complete>(this));
    }
}

void PooledSceneObjectAsyncLoader::Complete(Engine::SceneObject* assetObject) {
    _isWaiting = false;
    if (!assetObject || IsDestroyed()) {
        return;
    }
    Engine::SceneObject& copy = Engine::SceneTemplate::Instantiate(*assetObject, &GetTransform());
    copy.GetTransform().ResetLocal();
    // Set before the handlers run, so one that subscribes again from inside is called at once.
    _prefab = &copy;
    OnCompleted._handlers(*this);
}

} // namespace Wallkeep::AppClient
