#pragma once

#include "app_client/pooled_scene_object_async_loader.h"
#include "presentation/fwd.h"

namespace Wallkeep::Presentation {

/// Waits for the copy that the pool puts under a placeholder. A handler is never called after its
/// wait was stopped, replaced or destroyed.
class LoadWatch {
public:
    using Handler = Callback<void(SceneObject& copy)>;

    LoadWatch() = default;
    LoadWatch(const LoadWatch&) = delete;
    LoadWatch& operator=(const LoadWatch&) = delete;
    ~LoadWatch() { Stop(); }

    /// Calls the handler before it returns when the copy is there, and never without a placeholder.
    void Start(const SceneObject* placeholder, Handler handler);
    void Stop();

private:
    using Loader = AppClient::PooledSceneObjectAsyncLoader;

    void Complete(Loader& loader);

    Ref<Loader> _loader;
    Handler _handler;
};

} // namespace Wallkeep::Presentation
