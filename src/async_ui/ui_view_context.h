#pragma once

#include <functional>
#include <string>

#include "async_ui/async_loader_context.h"
#include "async_ui/ui_view.h"
#include "common/pools/handle.h"

namespace Wallkeep::AppClient {
class SceneObjectAllocateAsyncOperation;
}

namespace Wallkeep::AsyncUIManager {

/// Loads one view's scene object, inactive, and carries the request's callbacks. It never starts
/// over: a view that is opened again after its close gets a new context.
class UIViewContext final : public AsyncLoaderContextBase, public IUIViewContext {
public:
    using Action = std::function<void()>;
    /// Receives null when the view is no `TView`.
    template <class TView>
    using ViewOpenCallback = std::function<void(TView*)>;

    UIViewContext(std::string viewName, std::string resName);

    /// Takes the load as far as it can go now.
    void UpdateStep();
    bool IsDone() const { return _step == Step::Finished; }
    /// The object has loaded and carries a view.
    bool IsSuccess() const { return _isSuccess; }

    void KillAllSubTasks() { GetSubTaskQueue().Clear(); }

    template <class TView>
    void SetOpenCallback(ViewOpenCallback<TView> onStartOpen,
                         ViewOpenCallback<TView> onCompleteOpen) {
        _onStartOpen = ForAnyView(std::move(onStartOpen));
        _onCompleteOpen = ForAnyView(std::move(onCompleteOpen));
    }
    void SetCloseCallback(Action onStartClose, Action onCompleteClose);

    template <class TView>
    static ViewOpenCallback<IUIView> ForAnyView(ViewOpenCallback<TView> callback) {
        if (!callback) {
            return nullptr;
        }
        return [callback = std::move(callback)](IUIView* view) {
            callback(dynamic_cast<TView*>(view));
        };
    }

    /// Tells the contexts of one view apart in the log.
    int GetHashCode() const { return _serialNumber; }
    std::string ToString() const override { return _viewName; }

    const std::string& GetViewName() const override { return _viewName; }
    IUIView* GetView() const override { return dynamic_cast<IUIView*>(_view.Get()); }
    bool IsOpening() const override { return _isOpening; }
    bool IsOpen() const override { return _isOpen; }
    bool IsClosing() const override { return _isClosing; }
    void CallStartOpenCallback() override;
    void CallCompleteOpenCallback() override;
    void CallStartCloseCallback() override { CallCloseCallback(_onStartClose); }
    void CallCompleteCloseCallback() override { CallCloseCallback(_onCompleteClose); }
    using IUIViewContext::CustomAction;
    void CustomAction(const std::string& param) override;
    void CustomAction(const std::any& param) override;
    bool CheckForcePop() const override { return true; }

private:
    enum class Step { Unknown, Loading, Finished };

    void DoDestroy() override;

    void AdoptView(Engine::SceneObject& object);
    void RunWhenOpen(std::function<void(IUIView&)> action);
    void CallCloseCallback(Action& callback);

    std::string _viewName;
    std::string _resName;
    int _serialNumber;

    Step _step = Step::Unknown;
    Handle<AppClient::SceneObjectAllocateAsyncOperation> _asyncOperation;
    Engine::Ref<Engine::Object> _view;
    bool _isSuccess = false;
    bool _isOpening = true;
    bool _isOpen = false;
    bool _isClosing = false;

    ViewOpenCallback<IUIView> _onStartOpen;
    ViewOpenCallback<IUIView> _onCompleteOpen;
    std::function<void(IUIView&)> _customAction;
    Action _onStartClose;
    Action _onCompleteClose;
};

} // namespace Wallkeep::AsyncUIManager
