/*
 * Lends scene objects by resource name and takes them back for reuse. Each name has a `Context`
 * that supplies copies and placeholders, and a lent object stays in `UsedObjects` until it goes
 * back there. A free first tells subscribers and watchers, and goes on only if the allocation
 * still exists afterwards. A delayed free detaches and hides the object at once, but `Update`
 * hands it back when it is due. `Update` also drops idle contexts, and an asset unload destroys
 * whatever was made from that asset.
 */
#include "app_client/scene_object_pool.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "app_client/auto_free_resource.h"
#include "app_client/pooled_scene_object_async_loader.h"
#include "app_client/resource_pool.h"
#include "app_client/scene_object_allocate_async_operation.h"
#include "app_client/scene_object_extensions.h"
#include "app_client/scene_object_pool_context.h"
#include "base/format.h"
#include "base/numerics.h"
#include "base/priority_queue.h"
#include "base/process_state.h"
#include "common/containers/logic_dictionary.h"
#include "common/text/profiler_marker.h"
#include "common/timers/unix_timestamp.h"
#include "platform/engine/log.h"

namespace Wallkeep::AppClient::SceneObjectPool {

using Engine::SceneObject;

namespace {

using SceneObjectRef = Engine::Ref<SceneObject>;

constexpr std::uint32_t LoadPriority = 10000;
/// Seconds between two expiry passes.
constexpr int ReleaseCheckInterval = 5;

// A handler for the free of one particular object, removed as it is called.
struct Watcher {
    /// Its place among all who hear of frees, subscribers included.
    std::uint64_t Turn = 0;
    ObjectEvent::Handler Handler;
};

/// An object that is out of the pool.
struct Allocation {
    // Keeps the context alive while the object is lent, even after `Unload` has taken it out of
    // `Contexts`.
    std::shared_ptr<Context> Owner;
    std::vector<Watcher> Watchers{};
    // True while the object is hidden and waits in `DelayFreeObjects`; it still has its entry in
    // `UsedObjects` then.
    bool IsDelayFreeing = false;
};

struct Pool {
    SceneObjectPool::Settings Settings;
    std::int64_t ReleaseCheckTime = 0;
    LogicDictionary<std::string, std::shared_ptr<Context>> Contexts;
    LogicDictionary<SceneObjectRef, Allocation> UsedObjects;
    /// By due time in Unix milliseconds.
    PriorityQueue<SceneObjectRef, std::int64_t> DelayFreeObjects;
    ObjectEvent OnBeforeFree;
    // Numbers subscribers and watchers from one counter, so that they are called in the order in
    // which they came.
    std::uint64_t NextTurn = 0;
    ObjectEvent OnBeforeDestroy;

    ProfilerMarker AllocateMarker =
        ProfilerMarkerFactory::Instance().Create("SceneObjectPool Allocate");
    ProfilerMarker FreeMarker = ProfilerMarkerFactory::Instance().Create("SceneObjectPool Free");
    ProfilerMarker DelayFreeMarker =
        ProfilerMarkerFactory::Instance().Create("SceneObjectPool DelayFree");
};

Pool& GetPool() {
    return ProcessWide<Pool>::Get();
}

void WarnNotLoaded(std::string_view resName) {
    Engine::Log::Warning(Format("Resource load is null: {0}", resName));
}

std::shared_ptr<Context> FindContext(std::string_view resName) {
    return GetPool().Contexts.GetValueOrDefault(resName);
}

std::shared_ptr<Context> AddContext(std::string_view resName) {
    auto context = std::make_shared<Context>(resName);
    GetPool().Contexts.Set(std::string(resName), context);
    return context;
}

// `isResource` matters only for a name without a context. A failed load adds none, so the next
// call asks the resource pool again.
std::shared_ptr<Context> FindOrLoadContext(std::string_view resName, bool isResource) {
    auto context = FindContext(resName);
    if (context) {
        return context;
    }
    if (!isResource) {
        context = AddContext(resName);
        context->UseEmptyTemplate();
    } else if (auto* asset = ResourcePool::LoadResource<SceneObject>(resName, LoadPriority)) {
        context = AddContext(resName);
        context->UseTemplate(asset);
    }
    return context;
}

std::shared_ptr<Context> FindOrStartContext(std::string_view resName, std::uint32_t priority) {
    auto context = FindContext(resName);
    if (context) {
        return context;
    }
    auto handle = ResourcePool::LoadResourceAsync<SceneObject>(resName, priority);
    if (!handle) {
        WarnNotLoaded(resName);
        return nullptr;
    }
    // Added while the load may still be running, so that waiters have a context to register with.
    context = AddContext(resName);
    context->UseTemplateOf(std::move(handle));
    return context;
}

void InitSceneObject(SceneObject& object, const std::string& resName, bool active) {
    object.SetActive(active);
    object.GetTransform().ResetLocal();
    // The last free ended the wait, so it starts again for the new user.
    if (auto* autoFree = object.GetComponent<AutoFreeResource>()) {
        autoFree->Init(resName);
    }
}

SceneObject& Lend(const std::shared_ptr<Context>& context, Context::Kind kind,
                  Engine::Transform* parent, bool active) {
    SceneObject& object = context->Take(kind, parent);
    // Recorded before the object is activated, so that code which runs on activation can already
    // free or watch it.
    GetPool().UsedObjects.Add(&object, {.Owner = context});
    InitSceneObject(object, context->GetResName(), active);
    return object;
}

/// The first step of both frees. False when there is no object.
bool BeginFree(const SceneObjectRef& object) {
    if (!object) {
        Engine::Log::Warning("Free resource game object is null");
        return false;
    }
    // Ends the wait for the template and drops the subscribers, so a late load does not call the
    // user who is giving the placeholder up.
    if (auto* loader = object->GetComponent<PooledSceneObjectAsyncLoader>()) {
        loader->UnInit();
    }
    return true;
}

// Calls this object's watchers numbered below `turn`, oldest first, and stops early when one of
// them has ended the allocation.
void CallWatchersBefore(std::uint64_t turn, SceneObject& object, const std::string& resName) {
    const SceneObjectRef ref = &object;
    // Looked up for each watcher, since the one before may have used the pool.
    while (Allocation* allocation = GetPool().UsedObjects.TryGetValue(ref)) {
        std::vector<Watcher>& watchers = allocation->Watchers;
        if (watchers.empty() || watchers.front().Turn >= turn) {
            return;
        }
        // Copied and erased before the call, because the handler may change the list or free the
        // object, and must not be called twice.
        const ObjectEvent::Handler handler = watchers.front().Handler;
        watchers.erase(watchers.begin());
        handler(object, resName);
    }
}

/// Gives the allocation afresh, or null when a handler has ended it.
Allocation* AnnounceFree(const SceneObjectRef& object, const Allocation& allocation) {
    Pool& pool = GetPool();
    // An own reference: a handler may end the allocation, and the name passed to the later ones
    // lives in the context.
    const std::shared_ptr<Context> context = allocation.Owner;
    SceneObject& freed = *object;
    // Watchers added during the announcement get this number or a higher one, so the sweep below
    // leaves them out.
    const std::uint64_t end = pool.NextTurn;
    pool.OnBeforeFree(freed, context->GetResName());
    CallWatchersBefore(end, freed, context->GetResName());
    return pool.UsedObjects.TryGetValue(object);
}

void UninitSceneObject(const SceneObjectRef& ref) {
    // The handlers have run by now, and one of them may have destroyed the object.
    SceneObject* object = ref.Get();
    if (!object) {
        return;
    }
    if (auto* autoFree = object->GetComponent<AutoFreeResource>()) {
        autoFree->Destroy();
    }
    object->GetTransform().SetParent(nullptr);
    object->SetActive(false);
    // A pooled object has to outlive the scene in which it was last used.
    object->KeepAcrossScenes();
}

// The context gets an absolute time in Unix seconds: an object freed at 1000 under a setting of 60
// gets 1060. A later change of the setting does not move it.
void MakeFree(const SceneObjectRef& object, Context& context) {
    context.GiveBack(object,
                     UnixTimestamp::Now() + GetSettings().ReleaseSceneObjectAfterUnusedSeconds);
}

// Hands back the objects that are due, up to the limit for one frame. With a limit of 2 and three
// due, the third waits for the next call; with a limit of zero nothing is handed back here.
void UpdateDelayFrees() {
    Pool& pool = GetPool();
    auto& queue = pool.DelayFreeObjects;
    for (int i = 0; i < pool.Settings.MaxDelayFreeCountPerFrame && !queue.IsEmpty(); ++i) {
        if (queue.GetFirstPriority() > UnixTimestamp::NowInMilliseconds()) {
            return;
        }
        const SceneObjectRef object = queue.Dequeue();
        // An unload ends allocations but leaves their queue entries, which are dropped here. They
        // count towards the limit too.
        if (const auto allocation = pool.UsedObjects.Take(object)) {
            // `DelayFree` has already detached and hidden the object, so only the hand-back is
            // left.
            MakeFree(object, *allocation->Owner);
        }
    }
}

void CheckExpiredContexts() {
    Pool& pool = GetPool();
    const std::int64_t now = UnixTimestamp::Now();
    // After a pass at 100, calls at 101 to 104 return here and one at 105 goes on.
    if (!pool.Settings.EnableReleaseSceneObjectAfterUnusedSeconds ||
        now - pool.ReleaseCheckTime < ReleaseCheckInterval) {
        return;
    }
    pool.ReleaseCheckTime = now;

    // A copy: the components of a destroyed object may use the pool.
    const auto contexts = pool.Contexts.GetValues().ToVector();
    for (const auto& context : contexts) {
        context->DestroyExpired(now);
    }
    for (const auto& context : contexts) {
        // Destroying objects can run code that uses the pool, so a context in the copied list may
        // have been removed, or replaced under its name, in the meantime.
        if (context->CanDestroy() && FindContext(context->GetResName()) == context) {
            pool.Contexts.Remove(context->GetResName());
            context->Destroy(nullptr);
        }
    }
}

/// Destroys everything that was made from the asset, although its users still hold it.
void Unload(const std::string& path) {
    Pool& pool = GetPool();
    // Taken out first, so that code which allocates the name during the destruction does not get
    // the context that is being torn down.
    if (const auto context = pool.Contexts.Take(path)) {
        (*context)->Destroy(&pool.OnBeforeDestroy);
    }

    // Collected before any handler runs, since handlers may change `UsedObjects`. The match is by
    // name, so it also finds objects lent by an earlier context of that name.
    std::vector<SceneObjectRef> inUse;
    for (const auto& [object, allocation] : pool.UsedObjects) {
        if (allocation.Owner->GetResName() == path) {
            inUse.push_back(object);
        }
    }
    for (const SceneObjectRef& ref : inUse) {
        // Removed before the event, so a handler that frees the object cannot put it back into a
        // context.
        pool.UsedObjects.Remove(ref);
        // Null when the object is gone already, with a parent that was destroyed earlier in the
        // loop, say.
        if (SceneObject* object = ref.Get()) {
            pool.OnBeforeDestroy(*object, path);
            Engine::Destroy(*object);
        }
    }
}

} // namespace

void Init(int maxDelayFreeCountPerFrame, int releaseAfterUnusedSeconds, bool enableRelease) {
    GetSettings() = {maxDelayFreeCountPerFrame, releaseAfterUnusedSeconds, enableRelease};
    // Puts the first expiry pass a full interval after this call.
    GetPool().ReleaseCheckTime = UnixTimestamp::Now();
    // `ResourcePool` raises this only once its own `Init` follows the loader.
    ResourcePool::OnUnload() += Bind<&Unload>();
}

Settings& GetSettings() {
    return GetPool().Settings;
}

// Needs a regular call, since due objects and idle contexts are dealt with only here.
void Update() {
    UpdateDelayFrees();
    CheckExpiredContexts();
}

SceneObject* Allocate(std::string_view resName, Engine::Transform* parent, bool isResource,
                      bool active) {
    const auto sample = GetPool().AllocateMarker.Auto();
    if (resName.empty()) {
        Engine::Log::Warning("Allocate resource game object's name is null or empty");
        return nullptr;
    }
    const auto context = FindOrLoadContext(resName, isResource);
    // Finding a context is not enough: one from an asynchronous load may have no template yet, or
    // none at all after a failure.
    if (!context || !context->EnsureTemplate()) {
        WarnNotLoaded(resName);
        return nullptr;
    }
    return &Lend(context, Context::Kind::Copy, parent, active);
}

SceneObject* AllocateAsync(std::string_view resName, Engine::Transform* parent, bool active) {
    const auto context = FindOrStartContext(resName, LoadPriority);
    if (!context) {
        return nullptr;
    }
    SceneObject& placeholder = Lend(context, Context::Kind::Placeholder, parent, active);
    // A reused placeholder already has the component, perhaps with its copy. The context exists by
    // now, so the registration inside `Init` finds it.
    GetOrAddComponent<PooledSceneObjectAsyncLoader>(placeholder).Init(resName);
    return &placeholder;
}

SceneObjectAllocateAsyncOperation* CreateAllocateAsyncOperation(std::string_view resName,
                                                                bool active,
                                                                std::uint32_t priority) {
    // The context must exist first, because a registration for an unknown name is dropped and the
    // operation would then never be done.
    return FindOrStartContext(resName, priority)
               ? SceneObjectAllocateAsyncOperation::Create(resName, active)
               : nullptr;
}

void Free(SceneObjectRef object) {
    Pool& pool = GetPool();
    const auto sample = pool.FreeMarker.Auto();
    if (!BeginFree(object)) {
        return;
    }
    const Allocation* allocation = pool.UsedObjects.TryGetValue(object);
    if (!allocation) {
        Engine::Log::Error(object->GetName() + " : Free resource game object is not allocated");
        // An object that is not on loan is only detached where it stands, neither hidden nor
        // destroyed.
        object->GetTransform().SetParentKeepingWorld(nullptr);
        return;
    }
    // A handler may have freed the object itself, and a second hand-back would offer it to two
    // users.
    if (!AnnounceFree(object, *allocation)) {
        return;
    }
    const auto ended = pool.UsedObjects.Take(object);
    if (ended->IsDelayFreeing) {
        // Or the entry would take the object from its next user.
        pool.DelayFreeObjects.Remove(object);
    }
    // Before the hand-back, so that the context receives a detached and inactive object.
    UninitSceneObject(object);
    MakeFree(object, *ended->Owner);
}

// `delayTime` is in milliseconds: 2000 at time 10000 makes the object due at 12000. Handlers are
// told now, not when it is due. A `Free` during the wait cuts it short and announces the object
// again.
void DelayFree(SceneObjectRef object, std::int64_t delayTime) {
    Pool& pool = GetPool();
    const auto sample = pool.DelayFreeMarker.Auto();
    if (!BeginFree(object)) {
        return;
    }
    Allocation* allocation = pool.UsedObjects.TryGetValue(object);
    if (!allocation) {
        Engine::Log::Warning("Free resource game object is not allocated");
        return;
    }
    if (allocation->IsDelayFreeing) {
        Engine::Log::Warning("Free resource game object is delay freeing");
        return;
    }
    allocation = AnnounceFree(object, *allocation);
    // A handler may have started a delayed free of its own, and then its queue entry and due time
    // stand.
    if (allocation && !std::exchange(allocation->IsDelayFreeing, true)) {
        // Saturating, so that a huge delay stays in the far future instead of wrapping round into
        // the past.
        pool.DelayFreeObjects.Enqueue(object,
                                      SaturatingAdd(UnixTimestamp::NowInMilliseconds(), delayTime));
        UninitSceneObject(object);
    }
}

int GetCountInUsing(std::string_view resName) {
    const auto context = FindContext(resName);
    return context ? context->GetUsingCount() : 0;
}

// Without a context for the name the handler is dropped and never called.
void RegisterAssetLoadedComplete(std::string_view resName, AssetLoadedHandler handler) {
    if (const auto context = FindContext(resName)) {
        context->AddWaiter(handler);
    }
}

void UnregisterAssetLoadedComplete(std::string_view resName, AssetLoadedHandler handler) {
    if (const auto context = FindContext(resName)) {
        context->RemoveWaiter(handler);
    }
}

// Places the subscriber in one order with the watchers. With watcher 3, subscriber 4 and watcher
// 5, a free calls 3 just before the subscriber, and 5 in the last sweep of `AnnounceFree`.
Subscription BeforeFreeEvent::Subscribe(
    std::function<void(SceneObject&, const std::string&)> handler) {
    Pool& pool = GetPool();
    // Two handlers, so that a watcher who ends the subscription also cancels this call.
    Subscription earlierWatchers = pool.OnBeforeFree.Subscribe(
        [turn = pool.NextTurn++](SceneObject& object, const std::string& resName) {
            CallWatchersBefore(turn, object, resName);
        });
    // This handler owns the subscription of the first, so ending the returned one ends both.
    return pool.OnBeforeFree.Subscribe(
        [earlierWatchers = std::move(earlierWatchers), handler = std::move(handler)](
            SceneObject& object, const std::string& resName) { handler(object, resName); });
}

BeforeFreeEvent OnSceneObjectBeforeFree() {
    return {};
}

void WatchBeforeFree(const SceneObjectRef& object, ObjectEvent::Handler handler) {
    Pool& pool = GetPool();
    // A watch belongs to the current loan and is gone after it. An object that is not lent is
    // ignored, as is an empty handler.
    if (Allocation* allocation = pool.UsedObjects.TryGetValue(object); allocation && handler) {
        allocation->Watchers.push_back({pool.NextTurn++, handler});
    }
}

void UnwatchBeforeFree(const SceneObjectRef& object, ObjectEvent::Handler handler) {
    if (Allocation* allocation = GetPool().UsedObjects.TryGetValue(object)) {
        // Removes each equal handler, so one call undoes repeated watches.
        std::erase_if(allocation->Watchers,
                      [&](const Watcher& watcher) { return watcher.Handler == handler; });
    }
}

ObjectEvent& OnSceneObjectBeforeDestroy() {
    return GetPool().OnBeforeDestroy;
}

} // namespace Wallkeep::AppClient::SceneObjectPool
