#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "platform/engine/fwd.h"
#include "platform/engine/object.h"

namespace Wallkeep::AppClient {
class SceneObjectAllocateAsyncOperation;
}

/// The one pool of scene objects, by resource name. Main thread only.
///
/// An allocated object is active as asked, has no local offset, rotation or scale, and lies under
/// its parent or else is kept across scenes. Free objects are reused first in, first out. Refusals
/// go to the engine log.
namespace Wallkeep::AppClient::SceneObjectPool {

/// Until `Init`, no delayed free completes and nothing expires.
struct Settings {
    int MaxDelayFreeCountPerFrame = 0;
    int ReleaseSceneObjectAfterUnusedSeconds = 0;
    bool EnableReleaseSceneObjectAfterUnusedSeconds = false;
};

/// Carries the object and its resource name.
using ObjectEvent = Event<Engine::SceneObject&, const std::string&>;
/// Receives the template, or null when its load failed.
using AssetLoadedHandler = Callback<void(Engine::SceneObject*)>;

/// Also starts to follow the resource pool's unloads.
void Init(int maxDelayFreeCountPerFrame, int releaseAfterUnusedSeconds, bool enableRelease);
Settings& GetSettings();

/// Once for each engine frame: completes the delayed frees that are due, and every five seconds
/// destroys what has been idle for too long.
void Update();

/// A copy of the asset `resName`, or without `isResource` an empty object of that name. Finishes
/// the template's load if that is still running. Null when there is no template.
Engine::SceneObject* Allocate(std::string_view resName, Engine::Transform* parent, bool isResource,
                              bool active);

/// A placeholder, whose `PooledSceneObjectAsyncLoader` puts a copy of the asset under it once that
/// has loaded. Null when the load cannot be started.
Engine::SceneObject* AllocateAsync(std::string_view resName, Engine::Transform* parent,
                                   bool active);

/// Null when the load cannot be started. The caller destroys the operation.
SceneObjectAllocateAsyncOperation* CreateAllocateAsyncOperation(std::string_view resName,
                                                                bool active,
                                                                std::uint32_t priority);

void Free(Engine::Ref<Engine::SceneObject> object);
/// Hides the object now, and lets it be reused after `delayTime` milliseconds of real time.
void DelayFree(Engine::Ref<Engine::SceneObject> object, std::int64_t delayTime);

/// Counts the objects that wait for a delayed free too.
int GetCountInUsing(std::string_view resName);

/// Calls the handler when the name's template has loaded or failed to: at once if it already has,
/// and never for a name that the pool does not know.
void RegisterAssetLoadedComplete(std::string_view resName, AssetLoadedHandler handler);
void UnregisterAssetLoadedComplete(std::string_view resName, AssetLoadedHandler handler);

/// Raised by `Free` and `DelayFree` before an object is taken back. Its subscribers and that
/// object's watchers are called in the one order in which they came.
class BeforeFreeEvent {
public:
    Subscription Subscribe(std::function<void(Engine::SceneObject&, const std::string&)> handler);
};
BeforeFreeEvent OnSceneObjectBeforeFree();

/// Hears `OnSceneObjectBeforeFree` once, for one allocated object, so that the cost of a free does
/// not grow with the number of owners. The watch ends with the allocation. Both do nothing for an
/// object that is not allocated.
void WatchBeforeFree(const Engine::Ref<Engine::SceneObject>& object, ObjectEvent::Handler handler);
void UnwatchBeforeFree(const Engine::Ref<Engine::SceneObject>& object,
                       ObjectEvent::Handler handler);

/// Raised for each object, free or in use, that is destroyed because its bundle was unloaded.
ObjectEvent& OnSceneObjectBeforeDestroy();

} // namespace Wallkeep::AppClient::SceneObjectPool
