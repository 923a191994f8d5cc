#pragma once

#include "easy_asset/fwd.h"
#include "platform/bundles/provider.h"
#include "platform/engine/asset_handle.h"
#include "platform/engine/scene_manager.h"

namespace Wallkeep::EasyAsset {

class SceneAssetProviderBase : public Provider {
public:
    SceneAssetProviderBase(AssetInfo assetInfo, Bundles::ProviderLoaders loaders,
                           Engine::SceneMode sceneMode, bool suspendLoad, std::uint32_t priority)
        : Provider(std::move(assetInfo), std::move(loaders), priority),
          _sceneMode(sceneMode),
          _suspendLoad(suspendLoad) {}

    std::shared_ptr<SceneHandle> CreateHandle();

    /// Null before the engine's load has started, and once the scene is gone.
    Engine::Scene* GetScene() const { return _scene.Get(); }

    /// Before the engine's load has started it reads as false, and setting it does nothing.
    bool GetAllowSceneActivation() const;
    void SetAllowSceneActivation(bool allow);

protected:
    const Engine::SceneMode _sceneMode;
    const bool _suspendLoad;
    std::shared_ptr<Engine::SceneOperation> _asyncOperation;
    Engine::Ref<Engine::Scene> _scene;
};

class BundledSceneAssetProvider final : public SceneAssetProviderBase {
public:
    using SceneAssetProviderBase::SceneAssetProviderBase;

private:
    static constexpr int LoadPriority = 100;

    void DoUpdate() override;
    void DoAbort() override;

    void StartLoad();
    void CheckLoad();
    void FailAndLog(std::string_view format);

    Stopwatch _stopwatch;
};

/// Stands in under editor simulation, where scenes are not loaded: it never completes.
class DatabaseSceneAssetProvider final : public SceneAssetProviderBase {
public:
    using SceneAssetProviderBase::SceneAssetProviderBase;

private:
    void DoUpdate() override {}
};

/// The claim on a scene's bundles.
class SceneHandle final : public Bundles::ProviderHandle {
public:
    explicit SceneHandle(SceneAssetProviderBase& provider) : ProviderHandle(provider) {}

    std::string GetSceneName() const;
    /// Null once the handle has been released.
    SceneAssetProviderBase* GetSceneProvider() const;

    Engine::CompletionEvent<SceneHandle> Completed{*this};

private:
    void RaiseCompleted() override { Completed.Raise(); }
    void ClearCompleted() override { Completed.Clear(); }
};

/// Waits for a scene's load to end, unloads the scene, and then its bundles if they are free.
class UnloadSceneOperation final : public AsyncOperation {
public:
    UnloadSceneOperation(std::shared_ptr<ResourceManager> resourceManager,
                         std::shared_ptr<SceneHandle> handle)
        : _resourceManager(std::move(resourceManager)), _handle(std::move(handle)) {}
    /// One that has failed already.
    explicit UnloadSceneOperation(std::string error) { Fail(std::move(error)); }

private:
    void DoUpdate() override;

    std::shared_ptr<ResourceManager> _resourceManager;
    std::shared_ptr<SceneHandle> _handle;
    std::shared_ptr<Engine::SceneOperation> _unload;
};

} // namespace Wallkeep::EasyAsset
