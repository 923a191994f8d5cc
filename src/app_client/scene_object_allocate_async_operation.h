#pragma once

#include <string>
#include <string_view>

#include "common/pools/poolable_object.h"
#include "platform/engine/scene_object.h"

namespace Wallkeep::AppClient {

/// An allocation to poll. It becomes done when its template has loaded, or has failed to.
class SceneObjectAllocateAsyncOperation final : public IPoolableObject {
public:
    /// Never completes for a name that the scene-object pool does not know; see
    /// `SceneObjectPool::CreateAllocateAsyncOperation`.
    static SceneObjectAllocateAsyncOperation* Create(std::string_view resName, bool active);

    void DoInit(std::string_view resName, bool active);
    /// Without `freeSceneObject` the object stays in use, for the caller to free.
    void Destroy(bool freeSceneObject);

    bool IsDone() const { return _isDone; }
    /// Has no parent. Null until the operation is done, and after a failed load.
    Engine::SceneObject* GetSceneObject() const { return _sceneObject.Get(); }

    const std::string& ToString() const { return _resName; }

protected:
    void DoBeforeDestroy() override;

private:
    void Complete(Engine::SceneObject* assetObject);

    std::string _resName;
    Engine::Ref<Engine::SceneObject> _sceneObject;
    bool _active = false;
    bool _isDone = false;
};

} // namespace Wallkeep::AppClient
