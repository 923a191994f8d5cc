/*
 * Carries one request for a view from the pool allocation of its scene object to the callbacks
 * around opening and closing. Repeated `UpdateStep` calls drive the load, and a view component on
 * the loaded object is what makes it a success. The open and close callbacks leave their slots
 * before they run, so a second call finds nothing unless a new one has been set.
 */
#include "async_ui/ui_view_context.h"

#include <utility>

#include "app_client/scene_object_allocate_async_operation.h"
#include "app_client/scene_object_pool.h"
#include "base/process_state.h"

namespace Wallkeep::AsyncUIManager {

namespace {

struct SerialNumbers {
    int Last = 0;
};

/// Drops the callback first, so that it may set its successor.
template <class Function, class... Args>
void CallOnce(Function& callback, Args... args) {
    if (const Function taken = std::exchange(callback, nullptr)) {
        taken(args...);
    }
}

} // namespace

UIViewContext::UIViewContext(std::string viewName, std::string resName)
    : _viewName(std::move(viewName)),
      _resName(std::move(resName)),
      _serialNumber(++ProcessWide<SerialNumbers>::Get().Last) {}

// Both tests run in one call, so an allocation that is done at once goes from `Unknown` through
// `Loading` to `Finished` here. A null operation skips `Loading` and ends without success.
void UIViewContext::UpdateStep() {
    if (_step == Step::Unknown) {
        _asyncOperation = AppClient::SceneObjectPool::CreateAllocateAsyncOperation(
            _resName, false, AssetLoadPriority::Highest);
        _step = _asyncOperation ? Step::Loading : Step::Finished;
    }
    if (_step == Step::Loading && _asyncOperation->IsDone()) {
        _step = Step::Finished;
        if (Engine::SceneObject* object = _asyncOperation->GetSceneObject()) {
            AdoptView(*object);
        }
    }
}

void UIViewContext::AdoptView(Engine::SceneObject& object) {
    _isOpening = false;
    if (auto* view = object.GetComponent<IUIView>()) {
        _view = dynamic_cast<Engine::Object*>(view);
        view->SetAsyncLoaderContext(shared_from_this());
        _isSuccess = true;
    }
}

void UIViewContext::DoDestroy() {
    // A later `UpdateStep` then neither starts an allocation nor touches the emptied handle.
    _step = Step::Finished;
    if (auto* operation = std::exchange(_asyncOperation, nullptr).Get()) {
        operation->Destroy(true);
    }
    _view = nullptr;
}

void UIViewContext::SetCloseCallback(Action onStartClose, Action onCompleteClose) {
    _onStartClose = std::move(onStartClose);
    _onCompleteClose = std::move(onCompleteClose);
}

void UIViewContext::CallStartOpenCallback() {
    // The custom action may close this view and drop the other owners, while members are still
    // used below.
    const auto keepAlive = shared_from_this();
    if (IUIView* view = GetView()) {
        CallOnce(_customAction, std::ref(*view));
    }
    _isOpen = true;
    CallOnce(_onStartOpen, GetView());
}

void UIViewContext::CallCompleteOpenCallback() {
    _isOpen = true;
    _customAction = nullptr;
    CallOnce(_onCompleteOpen, GetView());
}

// The flags change before the callback runs, so a `CustomAction` sent from inside it is stored
// instead of reaching the closing view.
void UIViewContext::CallCloseCallback(Action& callback) {
    _isOpen = false;
    _isClosing = true;
    CallOnce(callback);
}

void UIViewContext::CustomAction(const std::string& param) {
    RunWhenOpen([param](IUIView& view) { view.CustomAction(param); });
}

void UIViewContext::CustomAction(const std::any& param) {
    RunWhenOpen([param](IUIView& view) { view.CustomAction(param); });
}

void UIViewContext::RunWhenOpen(std::function<void(IUIView&)> action) {
    if (!_isOpen) {
        _customAction = std::move(action);
    } else if (IUIView* view = GetView()) {
        action(*view);
    }
}

} // namespace Wallkeep::AsyncUIManager
