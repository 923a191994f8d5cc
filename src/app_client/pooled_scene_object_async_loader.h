#pragma once

#include <string>
#include <string_view>

#include "base/event.h"
#include "platform/engine/scene_object.h"

namespace Wallkeep::AppClient {

/// Sits on a placeholder from `SceneObjectPool::AllocateAsync`, and puts a copy of the template
/// under it once that has loaded. After a failed load the placeholder stays empty.
class PooledSceneObjectAsyncLoader final : public Engine::Component {
public:
    /// An event that calls a handler at once, and does not keep it, when the copy already exists.
    class CompletedEvent {
    public:
        using Handler = Callback<void(PooledSceneObjectAsyncLoader&)>;

        template <class F>
        void operator+=(F handler) {
            if (_loader.GetPrefab()) {
                handler(_loader);
            } else {
                _handlers += std::move(handler);
            }
        }

        void operator-=(Handler handler) { _handlers -= handler; }

    private:
        friend PooledSceneObjectAsyncLoader;

        explicit CompletedEvent(PooledSceneObjectAsyncLoader& loader) : _loader(loader) {}

        PooledSceneObjectAsyncLoader& _loader;
        Event<PooledSceneObjectAsyncLoader&> _handlers;
    };

    ~PooledSceneObjectAsyncLoader() override;

    void Init(std::string_view resName);
    /// Stops waiting and drops every subscriber. The copy stays, for the placeholder's next user.
    void UnInit();

    /// The copy under the placeholder, or null.
    Engine::SceneObject* GetPrefab() const { return _prefab.Get(); }

    CompletedEvent OnCompleted{*this};

protected:
    void DoDestroy() override;

private:
    void StopWaiting();
    void Complete(Engine::SceneObject* assetObject);

    std::string _resName;
    Engine::Ref<Engine::SceneObject> _prefab;
    bool _isWaiting = false;
};

} // namespace Wallkeep::AppClient
