/*
 * Gathers the sprites and scene objects that a context takes over, and gives them back in one
 * teardown. An object freed elsewhere is dropped from the set through the pool's event, so it is
 * not freed twice.
 */
#include "async_ui/async_loader_context.h"

#include <utility>

#include "app_client/scene_object_pool.h"
#include "async_ui/atlas_sprite_pool.h"
#include "base/format.h"

namespace Wallkeep::AsyncUIManager {

AsyncLoaderContextBase::AsyncLoaderContextBase()
    : _beforeFree(AppClient::SceneObjectPool::OnSceneObjectBeforeFree().Subscribe(
          Bind<&AsyncLoaderContextBase::OnSceneObjectBeforeFree>(this))) {}

void AsyncLoaderContextBase::UpdateSubTask() {
    // Resumed code may drop the last outside reference while the queue is still running.
    const auto keepAlive = shared_from_this();
    _subTaskQueue.Update();
}

void AsyncLoaderContextBase::Destroy() {
    // Raised before any teardown, so a nested call returns at once.
    if (std::exchange(_isDestroyed, true)) {
        return;
    }
    const auto keepAlive = shared_from_this();
    // Comes first, so that references added by cancelled code are still given back below.
    _subTaskQueue.Clear();
    for (const auto& sprite : std::exchange(_spritesRef, {})) {
        AtlasSpritePool::Free(sprite);
    }
    // Still listening: cancelled code, or one freed object, may free another of them.
    for (const auto& object : _sceneObjectsRef.ToVector()) {
        // The loop runs over a snapshot. If freeing A also frees B, the listener has removed B by
        // then and its turn is skipped.
        if (_sceneObjectsRef.Remove(object)) {
            AppClient::SceneObjectPool::Free(object);
        }
    }
    _beforeFree.Reset();
    DoDestroy();
}

void AsyncLoaderContextBase::OnSceneObjectBeforeFree(Engine::SceneObject& object,
                                                     const std::string&) {
    _sceneObjectsRef.Remove(&object);
}

std::string SimpleAsyncLoaderContext::ToString() const {
    return Format("{0} - {1}", "AsyncUIManager.SimpleAsyncLoaderContext",
                  _sceneObject ? _sceneObject->GetName() : "null");
}

} // namespace Wallkeep::AsyncUIManager
