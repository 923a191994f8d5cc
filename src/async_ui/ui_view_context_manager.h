#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "async_ui/ui_view_context.h"
#include "base/concurrent_event.h"
#include "common/containers/logic_dictionary.h"
#include "common/core/singleton.h"

namespace Wallkeep::AsyncUIManager {

/// Opens and closes views by name. Views load side by side and open in the order they were asked
/// for, under a loading mask. Before the components' updates of each engine frame it advances the
/// loads of every context, provided that there is a view layer. Main thread only.
class UIViewContextManager final : public Singleton<UIViewContextManager>,
                                   public IUIViewCloseCallback {
public:
    using Action = UIViewContext::Action;
    template <class TView>
    using ViewOpenCallback = UIViewContext::ViewOpenCallback<TView>;

    UIViewContextManager();
    ~UIViewContextManager() override;

    /// The layer stays its caller's, who removes it before deleting it.
    void SetUIViewManager(IUIViewManager& uiViewManager) { _uiViewManager = &uiViewManager; }
    /// Does nothing unless this is the present layer.
    void RemoveUIViewManager(const IUIViewManager& uiViewManager);

    /// A view whose template is loaded opens inside this call, and one that is open opens again.
    /// The callbacks replace those of an earlier request; a view that fails to load calls neither.
    template <class TView = IUIView>
    std::shared_ptr<IUIViewContext> Open(const std::string& viewName,
                                         ViewOpenCallback<TView> onStartShow = nullptr,
                                         ViewOpenCallback<TView> onCompleteShow = nullptr) {
        return OpenAnyView(viewName, UIViewContext::ForAnyView(std::move(onStartShow)),
                           UIViewContext::ForAnyView(std::move(onCompleteShow)));
    }

    /// For an unknown name, neither callback is called.
    void Close(std::string_view viewName, Action onStartClose = nullptr,
               Action onCompleteClose = nullptr);
    /// Closes every view but the named ones. The callbacks bracket the whole group.
    void CloseAll(std::span<const std::string> exclusiveViews = {}, Action onStartTween = nullptr,
                  Action onCompleteTween = nullptr);

    /// Null for an empty or unknown name.
    std::shared_ptr<IUIViewContext> GetViewContext(std::string_view viewName) const;
    /// The views that have been asked for and not closed.
    int GetViewsCount() const { return _uiViewContexts.GetCount(); }

    /// The context of an object that is no view. It lasts until `DestroyAsyncLoaderContext`.
    std::shared_ptr<IAsyncLoaderContext> GetOrAddAsyncLoaderContext(Engine::SceneObject& object);
    void DestroyAsyncLoaderContext(const Engine::Ref<Engine::SceneObject>& object);

    void ViewCloseBegin(IUIView& view) override;
    void ViewCloseEnd(IUIView& view) override;

    /// A view has finished closing and its context is about to be destroyed. The view is null when
    /// its object was destroyed from outside.
    ConcurrentEvent<UIViewContextManager&, const std::string&, IUIView*> OnCloseView;
    ConcurrentEvent<UIViewContextManager&, const std::string&> OnAfterCloseView;

private:
    using ViewContext = std::shared_ptr<UIViewContext>;

    IUIViewManager& GetUIViewManager() const;

    std::shared_ptr<IUIViewContext> OpenAnyView(const std::string& viewName,
                                                ViewOpenCallback<IUIView> onStartShow,
                                                ViewOpenCallback<IUIView> onCompleteShow);
    ViewContext StartLoading(const std::string& viewName);

    void Update();
    void UpdateSubTasks(const auto& contexts);
    void UpdateLoadingQueue();
    void FinishLoading(const ViewContext& context);
    void HideMask();

    void CloseLoadedView(const ViewContext& context);
    std::vector<ViewContext> FindLoadedContexts(const IUIView& view) const;
    void FinishClosing(const ViewContext& context);
    /// At quit: the per-frame step ends, and the manager stays.
    void LeaveFrameLoop();
    /// A newer context of the same name stays.
    void Unmap(const ViewContext& context);

    IUIViewManager* _uiViewManager = nullptr;
    LogicDictionary<std::string, ViewContext> _uiViewContexts;
    std::deque<ViewContext> _loadingViewContextQueue;
    /// Opening, open and closing views, in the order they finished loading.
    std::vector<ViewContext> _loadedViewContextList;
    LogicDictionary<Engine::Ref<Engine::SceneObject>, std::shared_ptr<SimpleAsyncLoaderContext>>
        _simpleAsyncLoaderContexts;
    /// The copy that one pass walks, so that resumed code may open and close views.
    std::vector<std::shared_ptr<AsyncLoaderContextBase>> _executingAsyncLoaderContextList;
    bool _isMaskShown = false;
    /// The per-frame step, from the first use of the manager until the application quits.
    Subscription _update;
    Subscription _quitHook;
};

} // namespace Wallkeep::AsyncUIManager
