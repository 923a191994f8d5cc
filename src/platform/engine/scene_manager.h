#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/process_state.h"
#include "base/subscription.h"
#include "platform/engine/fwd.h"
#include "platform/engine/object.h"

namespace Wallkeep::Engine {

enum class SceneMode {
    /// Replaces everything that is not kept across scenes.
    Single,
    Additive,
};

/// A scene from the start of its load to its unload. A failed load ends it too.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& GetName() const { return _name; }

private:
    friend class SceneManager;

    std::string _name;
    bool _isLoaded = false;
    std::vector<Ref<SceneObject>> _roots;
};

/// What a scene is loaded from. The description is a template whose children become the roots.
struct SceneSource {
    std::string Path;
    std::string Description;
};

/// A scene's load or unload, which the next engine frame carries out.
class SceneOperation {
public:
    /// Where a load waits while it may not activate.
    static constexpr float ReadyProgress = 0.9f;

    bool IsDone() const { return _progress == 1.0f; }
    float GetProgress() const { return _progress; }

    bool AllowSceneActivation = true;
    /// Of the operations of one frame, the highest goes first.
    int Priority = 0;

private:
    friend class SceneManager;

    Ref<Scene> _scene;
    /// Null for an unload.
    std::shared_ptr<const SceneSource> _source;
    SceneMode _mode = SceneMode::Single;
    float _progress = 0.0f;
};

/// Loads and unloads scenes. Main thread only.
class SceneManager {
public:
    static SceneManager& Instance() { return ProcessWide<SceneManager>::Get(); }

    /// Makes a scene loadable for as long as the caller keeps it.
    void AddSource(const std::shared_ptr<const SceneSource>& source);

    /// By path, or by file name without extension. Null when there is no such scene.
    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name, SceneMode mode);
    /// Null when the scene is neither loaded nor loading.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene& scene);

    /// Oldest first, those that are still loading included.
    const std::vector<std::unique_ptr<Scene>>& GetScenes() const { return _scenes; }

private:
    friend ProcessWide<SceneManager>;

    SceneManager();

    void Update();
    void Advance(SceneOperation& operation);
    void Activate(Scene& scene, const SceneOperation& load);
    void Unload(Scene& scene);

    std::vector<std::weak_ptr<const SceneSource>> _sources;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::shared_ptr<SceneOperation>> _operations;
    Subscription _updating;
};

/// The file name of an asset's path, without its extension.
std::string GetAssetFileName(std::string_view path);

} // namespace Wallkeep::Engine
