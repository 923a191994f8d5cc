/*
 * Ties one handler to the completion event of a placeholder's loader, and unties it before that
 * handler runs.
 */
#include "presentation/view_layer/load_watch.h"

namespace Wallkeep::Presentation {

void LoadWatch::Start(const SceneObject* placeholder, Handler handler) {
    Stop();
    if (Loader* const loader = placeholder ? placeholder->GetComponent<Loader>() : nullptr) {
        // Both fields are set before subscribing, because a loader that has already finished
        // reaches `Complete` from within `+=`, which reads them.
        _loader = loader;
        _handler = handler;
        loader->OnCompleted += Bind<&LoadWatch::Complete>(this);
    }
}

void LoadWatch::Stop() {
    if (_loader) {
        _loader->OnCompleted -= Bind<&LoadWatch::Complete>(this);
    }
    _loader = nullptr;
}

void LoadWatch::Complete(Loader& loader) {
    // An earlier handler of the same completion may have stopped this watch.
    if (_loader == &loader && loader.GetPrefab()) {
        Stop();
        _handler(*loader.GetPrefab());
    }
}

} // namespace Wallkeep::Presentation
