#pragma once

#include <string>
#include <vector>

#include "async_ui/async_loader_context_interface.h"
#include "async_ui/view_sub_asset_async_loader_queue.h"
#include "base/subscription.h"
#include "common/containers/logic_set.h"
#include "platform/engine/assets.h"
#include "platform/engine/scene_object.h"

namespace Wallkeep::AsyncUIManager {

/// The queue and the references that every loader context has.
class AsyncLoaderContextBase : public virtual IAsyncLoaderContext {
public:
    AsyncLoaderContextBase();

    ViewSubAssetAsyncLoaderQueue& GetSubTaskQueue() override { return _subTaskQueue; }
    void AddRef(Engine::Sprite& sprite) override { _spritesRef.emplace_back(&sprite); }
    void AddRef(Engine::SceneObject& object) override { _sceneObjectsRef.Add(&object); }
    void Destroy() override;
    bool IsDestroyed() const override { return _isDestroyed; }

    void UpdateSubTask();

protected:
    /// The last step of `Destroy`.
    virtual void DoDestroy() {}

private:
    void OnSceneObjectBeforeFree(Engine::SceneObject& object, const std::string& resName);

    ViewSubAssetAsyncLoaderQueue _subTaskQueue;
    /// A sprite is here once for each reference.
    std::vector<Engine::Ref<Engine::Sprite>> _spritesRef;
    LogicSet<Engine::Ref<Engine::SceneObject>> _sceneObjectsRef;
    Subscription _beforeFree;
    bool _isDestroyed = false;
};

/// The loader context of a scene object that is no view.
class SimpleAsyncLoaderContext final : public AsyncLoaderContextBase {
public:
    explicit SimpleAsyncLoaderContext(Engine::SceneObject& object) : _sceneObject(&object) {}

    std::string ToString() const override;

private:
    Engine::Ref<Engine::SceneObject> _sceneObject;
};

} // namespace Wallkeep::AsyncUIManager
