/*
 * Queues scene loads and unloads and carries them out in the engine's frame update. A request adds
 * a `SceneOperation` to `_operations` and returns it; `Update` passes the queued ones to
 * `Advance`, which activates the scene, unloads it or lets the load wait. A load's scene stands in
 * `_scenes` from the request on, and `_isLoaded` tells whether it has been activated.
 */
#include "platform/engine/scene_manager.h"

#include <algorithm>
#include <functional>

#include "base/json.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_template.h"
#include "platform/engine/world.h"

namespace Wallkeep::Engine {

SceneManager::SceneManager()
    : _updating(FrameLoop::Instance().OnUpdate.Subscribe(Bind<&SceneManager::Update>(this))) {}

void SceneManager::AddSource(const std::shared_ptr<const SceneSource>& source) {
    std::erase_if(_sources, [](const auto& known) { return known.expired(); });
    _sources.push_back(source);
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                             SceneMode mode) {
    for (const auto& known : _sources) {
        const auto source = known.lock();
        if (source && (source->Path == name || GetAssetFileName(source->Path) == name)) {
            // Listed before it is loaded, so that an unload by name can already find it.
            _scenes.push_back(std::make_unique<Scene>(GetAssetFileName(source->Path)));
            auto load = _operations.emplace_back(std::make_shared<SceneOperation>());
            load->_scene = _scenes.back().get();
            // Shared, so the description outlives a caller that drops its source before the load
            // runs.
            load->_source = source;
            load->_mode = mode;
            return load;
        }
    }
    return nullptr;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    const auto scene = std::ranges::find(_scenes, name, &Scene::GetName);
    return scene == _scenes.end() ? nullptr : UnloadSceneAsync(**scene);
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto unload = _operations.emplace_back(std::make_shared<SceneOperation>());
    // With `_source` left null, `Advance` takes the operation for an unload.
    unload->_scene = &scene;
    return unload;
}

void SceneManager::Update() {
    // A copy, since a scene's components may ask for further operations.
    auto operations = _operations;
    // Stable, so that equal priorities run in the order of their requests.
    std::ranges::stable_sort(operations, std::greater(), &SceneOperation::Priority);
    for (const auto& operation : operations) {
        Advance(*operation);
    }
    // Waiting loads and operations added during the loop are not done and stay for the next frame.
    std::erase_if(_operations, [](const auto& operation) { return operation->IsDone(); });
}

void SceneManager::Advance(SceneOperation& operation) {
    Scene* const scene = operation._scene.Get();
    if (scene && operation._source) {
        if (!operation.AllowSceneActivation) {
            operation._progress = SceneOperation::ReadyProgress;
            return;
        }
        try {
            Activate(*scene, operation);
        } catch (...) {
            Log::Exception(std::current_exception());
            Unload(*scene);
        }
    } else if (scene) {
        Unload(*scene);
    }
    operation._source.reset();
    operation._progress = 1.0f;
}

void SceneManager::Activate(Scene& scene, const SceneOperation& load) {
    // Read first: a bad description leaves the present scene as it is.
    SceneObject& content = SceneTemplate::Load(Json::Parse(load._source->Description));
    if (load._mode == SceneMode::Single) {
        World::Instance().UnloadScene();
        // The new scene is not marked as loaded yet, so it survives this, as do other pending
        // loads.
        std::erase_if(_scenes, [](const auto& other) { return other->_isLoaded; });
    }
    scene._isLoaded = true;
    // Detaching a root makes the next one the first child, until `content` is empty and can be
    // destroyed without them.
    while (Transform* root = content.GetTransform().GetFirstChild()) {
        scene._roots.emplace_back(&root->GetSceneObject());
        root->SetParent(nullptr);
    }
    Destroy(content);
}

void SceneManager::Unload(Scene& scene) {
    for (const Ref<SceneObject>& root : scene._roots) {
        if (root && !root->IsKeptAcrossScenes()) {
            Destroy(*root);
        }
    }
    // This frees the scene, so `scene` must not be used afterwards.
    std::erase_if(_scenes, [&](const auto& other) { return other.get() == &scene; });
}

std::string GetAssetFileName(std::string_view path) {
    // In "Levels/Intro.scene" the slash is at 6, so the name starts at 7 and is cut to "Intro".
    // Without a slash, `npos + 1` wraps to 0 and the search for the dot covers the whole path.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return std::string(name.substr(0, name.rfind('.')));
}

} // namespace Wallkeep::Engine
