#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "app_client/resource_loader.h"
#include "app_client/scene_object_pool.h"

namespace Wallkeep::AppClient::SceneObjectPool {

/// What the pool keeps for one resource name: its template, its free objects and who waits for it.
class Context : public std::enable_shared_from_this<Context> {
public:
    enum class Kind { Copy, Placeholder };

    explicit Context(std::string_view resName) : _resName(resName) {}

    // The three ways to come by the template; a new context takes one.
    void UseTemplate(Engine::SceneObject* assetObject);
    void UseEmptyTemplate();
    void UseTemplateOf(std::shared_ptr<IAssetHandle> handle);

    const std::string& GetResName() const { return _resName; }
    int GetUsingCount() const { return _usingCount; }
    bool CanDestroy() const { return !_isLoading && _freeObjects.empty() && _usingCount <= 0; }

    void AddWaiter(AssetLoadedHandler waiter);
    void RemoveWaiter(AssetLoadedHandler waiter);
    /// Finishes a running load, and says whether there is a template.
    bool EnsureTemplate();

    /// The oldest free object of that kind, or a new one. A copy needs the template.
    Engine::SceneObject& Take(Kind kind, Engine::Transform* parent);
    /// Times are Unix seconds.
    void GiveBack(Engine::Ref<Engine::SceneObject> object, std::int64_t expiredTime);
    void DestroyExpired(std::int64_t now);

    /// Destroys the free objects, each after `beforeDestroy` if given, and lets go of the template.
    void Destroy(const ObjectEvent* beforeDestroy);

    std::string ToString() const;

private:
    struct TimedObject {
        Engine::Ref<Engine::SceneObject> SceneObject;
        std::int64_t ExpiredTime = 0;
    };

    void CompleteLoad();
    Engine::SceneObject* TakeFree(Kind kind);
    Engine::SceneObject* PopOldest();

    std::string _resName;
    int _usingCount = 0;
    Engine::Ref<Engine::SceneObject> _assetObject;
    /// The pool made the template, an empty object, and destroys it with the context.
    bool _needDestoryAssetObject = false;
    bool _isLoading = false;
    std::shared_ptr<IAssetHandle> _assetHandle;
    Subscription _loadCompleted;
    std::deque<TimedObject> _freeObjects;
    std::deque<AssetLoadedHandler> _waiters;
};

} // namespace Wallkeep::AppClient::SceneObjectPool
