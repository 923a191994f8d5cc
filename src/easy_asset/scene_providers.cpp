/*
 * Carries a bundled scene from waiting for its bundles to a finished engine load, and back out
 * again. The provider is a step machine advanced by updates, which starts the load and then polls
 * it until it succeeds or fails. Unloading goes through the scene's handle: the operation waits
 * for the load to end, has the engine unload the scene, releases the handle and only then tries
 * the bundles.
 */
#include "easy_asset/scene_providers.h"

#include "base/format.h"
#include "easy_asset/easy_asset_logger.h"
#include "easy_asset/resource_manager.h"

namespace Wallkeep::EasyAsset {

using Engine::SceneManager;

std::shared_ptr<SceneHandle> SceneAssetProviderBase::CreateHandle() {
    return AddHandle(std::make_shared<SceneHandle>(*this));
}

bool SceneAssetProviderBase::GetAllowSceneActivation() const {
    return _asyncOperation && _asyncOperation->AllowSceneActivation;
}

void SceneAssetProviderBase::SetAllowSceneActivation(bool allow) {
    if (_asyncOperation) {
        _asyncOperation->AllowSceneActivation = allow;
    }
}

// The checks are separate, so one update can run through several steps: with bundles ready at the
// first call, the load starts and is polled at once. If the engine refuses the load, the step
// stays at Loading, which no check here picks up again.
void BundledSceneAssetProvider::DoUpdate() {
    if (_step == Step::None) {
        _stopwatch.Restart();
        _step = Step::CheckBundle;
    }
    if (_step == Step::CheckBundle && CheckBundles()) {
        _step = Step::Loading;
        StartLoad();
    }
    if (_step == Step::Checking) {
        CheckLoad();
    }
}

void BundledSceneAssetProvider::DoAbort() {
    // StartLoad sets the scene only after the operation, so a scene that is present means the
    // operation can be read.
    if (_scene && !_asyncOperation->IsDone()) {
        SetAllowSceneActivation(false);
        SceneManager::Instance().UnloadSceneAsync(*_scene);
    }
}

void BundledSceneAssetProvider::StartLoad() {
    SceneManager& scenes = SceneManager::Instance();
    _asyncOperation = scenes.LoadSceneAsync(GetMainAssetInfo().AssetPath, _sceneMode);
    if (!_asyncOperation) {
        FailAndLog("Failed to load scene : {0}");
        return;
    }
    _asyncOperation->AllowSceneActivation = !_suspendLoad;
    _asyncOperation->Priority = LoadPriority;
    // Takes the newest entry as the scene just requested, so this must directly follow the load
    // call, before another load can add its own.
    _scene = scenes.GetScenes().back().get();
    _step = Step::Checking;
}

void BundledSceneAssetProvider::CheckLoad() {
    SetProgress(_asyncOperation->GetProgress());
    if (!_asyncOperation->IsDone()) {
        return;
    }
    if (!_scene) {
        FailAndLog("The load scene is invalid : {0}");
        return;
    }
    EasyAssetLogger::Instance().LogInfo(Format("load scene [{0}] spent {1}ms",
                                               GetMainAssetInfo().AssetName,
                                               _stopwatch.GetElapsedMilliseconds()));
    Succeed();
}

void BundledSceneAssetProvider::FailAndLog(std::string_view format) {
    Fail(Format(format, GetMainAssetInfo()));
    EasyAssetLogger::Instance().LogError(GetError());
}

std::string SceneHandle::GetSceneName() const {
    return Engine::GetAssetFileName(GetAssetInfo().AssetPath);
}

SceneAssetProviderBase* SceneHandle::GetSceneProvider() const {
    return static_cast<SceneAssetProviderBase*>(GetProvider());
}

void UnloadSceneOperation::DoUpdate() {
    if (!_handle->IsDone()) {
        return;
    }
    // Asks the engine once; later updates only poll. If the handle was released or the scene is
    // gone, nothing is requested and the operation ends as failed.
    if (!_unload && _handle->IsValid()) {
        if (Engine::Scene* scene = _handle->GetSceneProvider()->GetScene()) {
            _unload = SceneManager::Instance().UnloadSceneAsync(*scene);
        }
    }
    if (_unload && !_unload->IsDone()) {
        return;
    }

    // The handle of a load that failed goes too, so that the scene can be asked for again.
    const AssetInfo& info = _handle->GetAssetInfo();
    _unload ? Succeed() : Fail(info.AssetPath + " Is Not Loaded");
    if (_handle->IsValid()) {
        // The handle is a claim on the bundles, so it has to go before they are tried, or they
        // would count as held.
        _resourceManager->UnloadScene(_handle->GetSceneName());
    }
    _resourceManager->TryUnloadBundle(info.BundleName);
}

} // namespace Wallkeep::EasyAsset
