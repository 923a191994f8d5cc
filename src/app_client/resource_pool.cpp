/*
 * Caches load handles by asset path in process-wide state. Blocking and asynchronous loads share
 * one lookup, which asks the installed loader only on a miss. An entry leaves through `Release`,
 * which also releases the handle, or through a bundle unload, which drops it and tells the
 * subscribers; the second needs `Init` to have run.
 */
#include "app_client/resource_pool.h"

#include <vector>

#include "base/process_state.h"
#include "common/containers/logic_dictionary.h"

namespace Wallkeep::AppClient::ResourcePool {

namespace {

struct LoadContext {
    std::shared_ptr<IAssetHandle> AssetHandle;
    std::string AssetBundleName;
};

struct Cache {
    LogicDictionary<std::string, LoadContext> Contexts;
    Event<const std::string&> OnUnload;
};

Cache& GetCache() {
    return ProcessWide<Cache>::Get();
}

std::shared_ptr<IAssetHandle> FindOrLoad(std::string_view path, AssetType type,
                                         std::uint32_t priority, bool wait) {
    if (path.empty()) {
        return nullptr;
    }
    // A hit ignores `type` and `priority`: those of the first request for the path stand.
    if (const LoadContext* context = GetCache().Contexts.TryGetValue(path)) {
        return context->AssetHandle;
    }
    auto handle = ResourceLoader::Instance().Load(path, type, priority);
    // A refused load is not stored, so the next request asks the loader again.
    if (handle) {
        if (wait) {
            handle->WaitForAsyncComplete();
        }
        GetCache().Contexts.Set(std::string(path), {handle, handle->GetOwnerBundleName()});
    }
    return handle;
}

/// The handles are not released: their bundle is gone already.
void ForgetBundle(const std::string& bundleName) {
    Cache& cache = GetCache();
    // Gathered first, since the removals and the subscribers below could change the dictionary
    // during the walk.
    std::vector<std::string> paths;
    for (const auto& [path, context] : cache.Contexts) {
        if (context.AssetBundleName == bundleName) {
            paths.push_back(path);
        }
    }
    for (const std::string& path : paths) {
        // Removed before the event, so a subscriber that loads the path again starts a new load
        // instead of finding the old handle.
        cache.Contexts.Remove(path);
        cache.OnUnload(path);
    }
}

} // namespace

void Init() {
    ResourceLoader::Instance().OnAssetBundleUnload += Bind<&ForgetBundle>();
}

Engine::Object* LoadResource(std::string_view path, AssetType type, std::uint32_t priority) {
    const auto handle = FindOrLoad(path, type, priority, true);
    Engine::Object* asset = handle ? handle->GetAssetObject() : nullptr;
    // The typed overload casts without a check, and a cached handle may have been loaded as
    // another type.
    return asset && type.Accepts(*asset) ? asset : nullptr;
}

std::shared_ptr<IAssetHandle> LoadResourceAsync(std::string_view path, AssetType type,
                                                std::uint32_t priority) {
    return FindOrLoad(path, type, priority, false);
}

void Release(std::string_view path) {
    if (const auto context = GetCache().Contexts.Take(path)) {
        context->AssetHandle->Release();
    }
}

Event<const std::string&>& OnUnload() {
    return GetCache().OnUnload;
}

} // namespace Wallkeep::AppClient::ResourcePool
