/*
 * Holds, for one resource name, the template that copies are made from and a queue of idle
 * objects. The template is handed in, made empty, or arrives through an asset handle whose
 * completion answers the queued waiters. `Take` looks in the idle queue before it creates an
 * object, and `GiveBack` appends to that queue, so the two together keep the count in use.
 * `DestroyExpired` trims the queue from its front, while `Destroy` empties it, drops the template
 * and releases the resource name.
 */
#include "app_client/scene_object_pool_context.h"

#include <algorithm>
#include <utility>

#include "app_client/pooled_scene_object_async_loader.h"
#include "app_client/resource_pool.h"
#include "app_client/scene_object_extensions.h"
#include "app_client/trail_renderer_clean.h"
#include "base/finally.h"
#include "base/format.h"
#include "base/type_name.h"
#include "platform/engine/scene_template.h"

namespace Wallkeep::AppClient::SceneObjectPool {

using Engine::SceneObject;

namespace {

/// Every copy inherits the component, so that a reused object draws no streak from its last place.
void CheckTrailRendererClean(SceneObject& assetObject) {
    const auto trails = assetObject.GetComponentsInChildren<Engine::TrailRenderer>(true);
    if (!trails.empty()) {
        GetOrAddComponent<TrailRendererClean>(assetObject)
            .SetRenders({trails.begin(), trails.end()});
    } else if (auto* clean = assetObject.GetComponent<TrailRendererClean>()) {
        Engine::Destroy(*clean);
    }
}

} // namespace

void Context::UseTemplate(SceneObject* assetObject) {
    _assetObject = assetObject;
    if (assetObject) {
        CheckTrailRendererClean(*assetObject);
    }
}

void Context::UseEmptyTemplate() {
    _assetObject = &SceneObject::Create(_resName);
    _assetObject->KeepAcrossScenes();
    _needDestoryAssetObject = true;
}

void Context::UseTemplateOf(std::shared_ptr<IAssetHandle> handle) {
    _assetHandle = std::move(handle);
    // Raised before the handler is attached, since `CompleteLoad` is what lowers it again.
    _isLoading = true;
    _loadCompleted = _assetHandle->Completed.Subscribe([this](IAssetHandle&) { CompleteLoad(); });
}

void Context::CompleteLoad() {
    // A waiter may withdraw other waiters, or have the pool drop this context.
    const auto keepAlive = shared_from_this();
    // An asset that is no scene object becomes null here, so waiters see it as a failed load.
    UseTemplate(dynamic_cast<SceneObject*>(_assetHandle->GetAssetObject()));
    // Lowered before the waiters run, so that one who calls `AddWaiter` again is answered at once.
    _isLoading = false;
    while (!_waiters.empty()) {
        // Copied and popped before the call, because the waiter may change the queue. With A, B
        // and C waiting, an A that removes B is followed by C.
        const AssetLoadedHandler waiter = _waiters.front();
        _waiters.pop_front();
        waiter(_assetObject.Get());
    }
}

void Context::AddWaiter(AssetLoadedHandler waiter) {
    if (_isLoading) {
        _waiters.push_back(waiter);
    } else {
        waiter(_assetObject.Get());
    }
}

void Context::RemoveWaiter(AssetLoadedHandler waiter) {
    std::erase(_waiters, waiter);
}

bool Context::EnsureTemplate() {
    if (_isLoading) {
        // The local reference keeps the handle alive until the wait returns, whatever the handlers
        // do to this context.
        const auto handle = _assetHandle;
        handle->WaitForAsyncComplete();
    }
    return static_cast<bool>(_assetObject);
}

SceneObject& Context::Take(Kind kind, Engine::Transform* parent) {
    SceneObject* object = TakeFree(kind);
    if (object) {
        object->GetTransform().SetParent(parent);
    } else if (kind == Kind::Placeholder) {
        object = &SceneObject::Create(_resName, parent);
    } else {
        // Dereferences the template, so unless a free copy exists, `EnsureTemplate` must have
        // returned true first. Placeholders need no template.
        object = &Engine::SceneTemplate::Instantiate(*_assetObject, parent);
    }
    if (!parent) {
        object->KeepAcrossScenes();
    }
    ++_usingCount;
    return *object;
}

SceneObject* Context::TakeFree(Kind kind) {
    // Searches from the oldest entry, and tells the kinds apart by the loader component. With a
    // copy in front of a placeholder, a request for a placeholder takes the second entry. Entries
    // whose object is already gone are passed over, and stay until they reach the front.
    const auto entry = std::ranges::find_if(_freeObjects, [kind](const TimedObject& free) {
        const SceneObject* object = free.SceneObject.Get();
        return object && (object->GetComponent<PooledSceneObjectAsyncLoader>() != nullptr) ==
                             (kind == Kind::Placeholder);
    });
    if (entry == _freeObjects.end()) {
        return nullptr;
    }
    SceneObject* object = entry->SceneObject.Get();
    _freeObjects.erase(entry);
    return object;
}

void Context::GiveBack(Engine::Ref<SceneObject> object, std::int64_t expiredTime) {
    // `DestroyExpired` looks only at the front, so it relies on expiry times that do not fall from
    // one call to the next.
    _freeObjects.push_back({std::move(object), expiredTime});
    --_usingCount;
}

SceneObject* Context::PopOldest() {
    SceneObject* object = _freeObjects.front().SceneObject.Get();
    _freeObjects.pop_front();
    return object;
}

void Context::DestroyExpired(std::int64_t now) {
    // The comparison is strict: with expiries 100, 110 and 120 and a time of 110, only the first
    // goes.
    while (!_freeObjects.empty() && _freeObjects.front().ExpiredTime < now) {
        if (SceneObject* object = PopOldest()) {
            Engine::Destroy(*object);
        }
    }
}

void Context::Destroy(const ObjectEvent* beforeDestroy) {
    while (!_freeObjects.empty()) {
        if (SceneObject* object = PopOldest()) {
            // Runs at the end of the block, so the object is still whole for the handler and is
            // destroyed even if that throws.
            const ScopeExit destroy([object] { Engine::Destroy(*object); });
            if (beforeDestroy) {
                (*beforeDestroy)(*object, _resName);
            }
        }
    }
    // The handler captures a bare `this`, so the subscription must not outlive the context.
    _loadCompleted.Reset();
    if (_needDestoryAssetObject && _assetObject) {
        Engine::Destroy(*_assetObject);
    }
    _assetObject = nullptr;
    _waiters.clear();
    ResourcePool::Release(_resName);
}

std::string Context::ToString() const {
    return Format("{0} - FreeCount : {1}, UsingCount : {2}", SimpleNameOf<Context>(),
                  _freeObjects.size(), _usingCount);
}

} // namespace Wallkeep::AppClient::SceneObjectPool
