/*
 * Stands in for the client's resource loader with assets held in memory, and records each load and
 * release. `Load` makes a handle with its own copy of the asset and either completes it at once or
 * keeps it until `CompleteLoads`. Completion sets the object first and then raises the event.
 * Tests add their assets before the code under test asks for them.
 */
#include "tests/support/app_client/inline_resource_loader.h"

#include <utility>

#include "app_client/auto_free_resource.h"
#include "app_client/register_types.h"
#include "app_client/resource_pool.h"
#include "base/format.h"
#include "base/json.h"
#include "base/process_state.h"
#include "base/type_registry.h"
#include "platform/engine/register_types.h"
#include "platform/engine/scene_template.h"
#include "platform/engine/trail_renderer.h"

namespace Wallkeep {

// Keeps a reference to the loader, which therefore has to outlive each handle that may still be
// released.
class InlineResourceLoader::Handle final : public AppClient::IAssetHandle {
public:
    Handle(InlineResourceLoader& loader, std::string path, Asset asset)
        : _loader(loader), _path(std::move(path)), _asset(std::move(asset)) {}

    bool IsDone() const override { return _isDone; }
    // Null until the load is done, and still null afterwards if the asset had neither JSON nor a
    // ready-made object.
    Engine::Object* GetAssetObject() const override { return _loaded.Get(); }
    std::string GetOwnerBundleName() const override { return _asset.Bundle; }

    void WaitForAsyncComplete() override {
        // Marks the load done before anything else, so a second call, even from a listener of
        // `Completed`, neither loads nor raises again.
        if (std::exchange(_isDone, true)) {
            return;
        }
        _loaded = _asset.ReadyMade.get();
        if (!_asset.Json.empty()) {
            _loaded = &Engine::SceneTemplate::Load(Json::Parse(_asset.Json));
        }
        Completed.Raise();
    }

    void Release() override { _loader.Calls.push_back("release " + _path); }

private:
    InlineResourceLoader& _loader;
    std::string _path;
    Asset _asset;
    Engine::Ref<Engine::Object> _loaded;
    bool _isDone = false;
};

InlineResourceLoader& InlineResourceLoader::Install() {
    if (auto* installed = ProcessWide<InlineResourceLoader>::TryGet()) {
        return *installed;
    }
    TypeRegistry& registry = TypeRegistry::Instance();
    // One type stands for its whole set: if it is known, the set is not registered a second time.
    if (!registry.Find(typeid(Engine::TrailRenderer))) {
        Engine::RegisterTypes(registry);
    }
    if (!registry.Find(typeid(AppClient::AutoFreeResource))) {
        AppClient::RegisterTypes(registry);
    }
    auto& loader = ProcessWide<InlineResourceLoader>::Get();
    AppClient::ResourceLoader::SetInstance(&loader);
    AppClient::ResourcePool::Init();
    return loader;
}

InlineResourceLoader::~InlineResourceLoader() {
    // The client holds a plain pointer, which would dangle once this object has gone.
    AppClient::ResourceLoader::SetInstance(nullptr);
}

void InlineResourceLoader::Add(std::string path, std::string json, std::string bundle) {
    _assets[std::move(path)] = {std::move(json), std::move(bundle)};
}

void InlineResourceLoader::AddAsset(std::string path, std::shared_ptr<Engine::Object> asset) {
    // Leaves `Json` empty, which makes the handle keep the ready-made object.
    _assets[std::move(path)] = {.Bundle = "bundle", .ReadyMade = std::move(asset)};
}

void InlineResourceLoader::CompleteLoads() {
    // Takes the list away before completing it, so a load started by a listener goes into the new
    // list and waits for the next call.
    for (const auto& handle : std::exchange(_running, {})) {
        handle->WaitForAsyncComplete();
    }
}

std::shared_ptr<AppClient::IAssetHandle> InlineResourceLoader::Load(std::string_view assetPath,
                                                                    AppClient::AssetType,
                                                                    std::uint32_t priority) {
    // Recorded before the lookup, so refused paths appear too.
    Calls.push_back(Format("load {0} {1}", assetPath, priority));
    const auto asset = _assets.find(assetPath);
    if (asset == _assets.end()) {
        return nullptr;
    }
    auto handle = std::make_shared<Handle>(*this, asset->first, asset->second);
    if (_holdsLoads) {
        _running.push_back(handle);
    } else {
        // Raises `Completed` before the caller has the handle, so the caller must look at `IsDone`
        // first.
        handle->WaitForAsyncComplete();
    }
    return handle;
}

} // namespace Wallkeep
