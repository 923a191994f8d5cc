#pragma once

#include <any>
#include <memory>
#include <string>

#include "async_ui/async_loader_context_interface.h"

// What the application's views and view layer and `UIViewContextManager` know of each other.
namespace Wallkeep::AsyncUIManager {

class IUIView;

/// Where a view reports its closing.
class IUIViewCloseCallback {
public:
    virtual ~IUIViewCloseCallback() = default;

    /// Cancels the view's loads; it takes no more.
    virtual void ViewCloseBegin(IUIView& view) = 0;
    /// Sends the view, and all it has loaded, back to the pools.
    virtual void ViewCloseEnd(IUIView& view) = 0;
};

/// A component on the root of a view's template.
class IUIView {
public:
    virtual ~IUIView() = default;

    /// The name given to `Init`.
    virtual const std::string& GetViewName() const = 0;
    /// The context given to `SetAsyncLoaderContext`; null before that.
    virtual std::shared_ptr<IAsyncLoaderContext> GetAsyncLoaderContext() = 0;

    virtual void Init(IUIViewCloseCallback& closeCallback, const std::string& viewName) = 0;
    virtual void SetAsyncLoaderContext(std::shared_ptr<IAsyncLoaderContext> context) = 0;
    virtual void RefreshUI() = 0;
    virtual void CustomAction(const std::string& param) = 0;
    virtual void CustomAction(const std::any& param) = 0;
};

/// One request for a view, as the view layer sees it. Each `Call...` runs its callback once.
class IUIViewContext : public virtual IAsyncLoaderContext {
public:
    virtual const std::string& GetViewName() const = 0;
    /// Null until the view has loaded, and once it or the context is destroyed.
    virtual IUIView* GetView() const = 0;

    /// True until the view has loaded.
    virtual bool IsOpening() const = 0;
    virtual bool IsOpen() const = 0;
    virtual bool IsClosing() const = 0;

    virtual void CallStartOpenCallback() = 0;
    virtual void CallCompleteOpenCallback() = 0;
    virtual void CallStartCloseCallback() = 0;
    virtual void CallCompleteCloseCallback() = 0;

    /// Reaches an open view at once. Otherwise the latest one waits for the start of the opening.
    virtual void CustomAction(const std::string& param) = 0;
    virtual void CustomAction(const std::any& param) = 0;
    void CustomAction(const char* param) { CustomAction(std::string(param)); }

    virtual bool CheckForcePop() const = 0;
};

/// The view layer: it places, shows and hides views.
class IUIViewManager {
public:
    virtual ~IUIViewManager() = default;

    /// The view's template, as a name for the scene-object pool.
    virtual std::string GetViewResPath(const std::string& viewName) = 0;
    /// Activates and shows the view, and calls the context's two open callbacks on the way.
    virtual void OpenView(const std::shared_ptr<IUIViewContext>& context) = 0;
    /// Starts to close the view. The layer calls the context's two close callbacks, and the view
    /// reports to its `IUIViewCloseCallback`.
    virtual void CloseView(const std::shared_ptr<IUIViewContext>& context) = 0;
    virtual void ShowLoadingViewMask() = 0;
    virtual void HideLoadingViewMask() = 0;
};

} // namespace Wallkeep::AsyncUIManager
