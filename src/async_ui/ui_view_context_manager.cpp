/*
 * Keeps a map from view names to contexts and moves each context from the loading queue to the
 * loaded list, where it stays until its close has finished. `Open` reuses the name's context or
 * starts one, and the per-frame `Update` opens queued views from the front before it advances
 * sub-tasks. Closing goes through the view layer, whose views report back through `ViewCloseBegin`
 * and `ViewCloseEnd`. Callbacks and view code may open or close views at many of these points, so
 * the loops work on copies of the shared pointers.
 */
#include "async_ui/ui_view_context_manager.h"

#include <algorithm>
#include <iterator>

#include "base/finally.h"
#include "base/type_name.h"
#include "common/core/logger.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"

namespace Wallkeep::AsyncUIManager {

namespace {

constexpr std::string_view Yellow = "FFEB04";
constexpr std::string_view Green = "00FF00";
constexpr std::string_view Red = "FF0000";

void CallInTurn(const UIViewContext::Action& first, const UIViewContext::Action& second) {
    if (first) {
        first();
    }
    if (second) {
        second();
    }
}

/// Whether the step went well.
bool LogFailureOf(auto step) {
    // Turns a throw into a logged false, so that the rest of a close still runs.
    try {
        step();
        return true;
    } catch (...) {
        Logger::Instance().LogException(std::current_exception());
        return false;
    }
}

} // namespace

UIViewContextManager::UIViewContextManager()
    : _update(Engine::FrameLoop::Instance().OnBeforeUpdate.Subscribe([this] { Update(); })),
      _quitHook(Engine::FrameLoop::Instance().OnQuit.Subscribe([this] { LeaveFrameLoop(); })) {}

UIViewContextManager::~UIViewContextManager() {
    // Views keep their contexts alive for longer, and waiting code should not outlast the manager.
    for (const ViewContext& context : std::exchange(_loadedViewContextList, {})) {
        context->GetSubTaskQueue().Abandon();
    }
}

void UIViewContextManager::LeaveFrameLoop() {
    // The raise that is calling this hook keeps it alive until it returns.
    _quitHook.Reset();
    _update.Reset();
}

void UIViewContextManager::RemoveUIViewManager(const IUIViewManager& uiViewManager) {
    if (_uiViewManager == &uiViewManager) {
        _uiViewManager = nullptr;
    }
}

IUIViewManager& UIViewContextManager::GetUIViewManager() const {
    return Require(_uiViewManager, "The view layer");
}

std::shared_ptr<IUIViewContext> UIViewContextManager::GetViewContext(
    std::string_view viewName) const {
    return viewName.empty() ? nullptr : _uiViewContexts.GetValueOrDefault(viewName);
}

std::shared_ptr<IAsyncLoaderContext> UIViewContextManager::GetOrAddAsyncLoaderContext(
    Engine::SceneObject& object) {
    // This refers to the map's own slot, so the assignment below fills the new entry.
    auto& context = _simpleAsyncLoaderContexts.GetOrAdd(&object);
    if (!context) {
        context = std::make_shared<SimpleAsyncLoaderContext>(object);
    }
    return context;
}

void UIViewContextManager::DestroyAsyncLoaderContext(
    const Engine::Ref<Engine::SceneObject>& object) {
    if (const auto context = _simpleAsyncLoaderContexts.Take(object)) {
        (*context)->Destroy();
    }
}

std::shared_ptr<IUIViewContext> UIViewContextManager::OpenAnyView(
    const std::string& viewName, ViewOpenCallback<IUIView> onStartShow,
    ViewOpenCallback<IUIView> onCompleteShow) {
    ViewContext context = _uiViewContexts.GetValueOrDefault(viewName);
    if (!context) {
        context = StartLoading(viewName);
    }
    Logger::Instance().LogInfo(
        "View:<color=#{0}>{1}</color> -> <color=#{2}>打开 ViewContext({3})</color>", Yellow,
        viewName, Green, context->GetHashCode());
    // Set before the view opens, because the layer calls these callbacks during `OpenView`. While
    // the load is still pending, this is all that a repeated request changes.
    context->SetOpenCallback(std::move(onStartShow), std::move(onCompleteShow));
    if (context->IsSuccess()) {
        GetUIViewManager().OpenView(context);
    }
    return context;
}

UIViewContextManager::ViewContext UIViewContextManager::StartLoading(const std::string& viewName) {
    const auto context =
        std::make_shared<UIViewContext>(viewName, GetUIViewManager().GetViewResPath(viewName));
    // Registered before the first step, so that view code which asks for the same name during
    // `Init` finds this context and does not load a second one.
    _uiViewContexts.Add(viewName, context);
    try {
        context->UpdateStep();
        if (context->IsSuccess()) {
            // `Init` comes before the listing: if it throws, no list holds the context, and the
            // handler below has just the name to take back.
            Require(context->GetView(), "The view").Init(*this, viewName);
            _loadedViewContextList.push_back(context);
        } else {
            // Also after a failure, which the next update reports.
            _loadingViewContextQueue.push_back(context);
        }
    } catch (...) {
        Unmap(context);
        context->Destroy();
        throw;
    }
    return context;
}

void UIViewContextManager::Update() {
    if (_uiViewManager) {
        // The loading queue goes first, so a view that finishes in this frame is already in the
        // list that the next pass walks.
        UpdateLoadingQueue();
        UpdateSubTasks(_loadedViewContextList);
        UpdateSubTasks(_simpleAsyncLoaderContexts.GetValues());
    }
}

void UIViewContextManager::UpdateSubTasks(const auto& contexts) {
    // Both passes of a frame share this list. Without the clearing, even after a throw, the next
    // pass would walk the old contexts again and keep them alive.
    const ScopeExit forget([this] { _executingAsyncLoaderContextList.clear(); });
    for (const auto& context : contexts) {
        _executingAsyncLoaderContextList.push_back(context);
    }
    for (const auto& context : _executingAsyncLoaderContextList) {
        context->UpdateSubTask();
    }
}

void UIViewContextManager::UpdateLoadingQueue() {
    if (_loadingViewContextQueue.empty()) {
        return;
    }
    if (!std::exchange(_isMaskShown, true)) {
        GetUIViewManager().ShowLoadingViewMask();
    }
    while (!_loadingViewContextQueue.empty()) {
        // A copy, since code run below may close this view and erase the queue's own entry.
        const ViewContext head = _loadingViewContextQueue.front();
        head->UpdateStep();
        // An unfinished head holds back those behind it. If A is still loading and B's object is
        // ready, B waits; once A is done, both can open in the same pass.
        if (!head->IsDone()) {
            return;
        }
        // Nothing is erased when the step's own code has already closed this view, and then it
        // must not be opened.
        if (std::erase(_loadingViewContextQueue, head) != 0) {
            // A view that fails to show must not leave the mask up.
            Engine::Log::Guard([&] { FinishLoading(head); });
        }
    }
    HideMask();
}

void UIViewContextManager::FinishLoading(const ViewContext& context) {
    if (!context->IsSuccess()) {
        // Frees the name, so that the next `Open` starts a new load instead of finding the failed
        // one.
        Unmap(context);
        context->Destroy();
        Logger::Instance().LogError("{0} - View : {1} 加载 Fail !",
                                    Engine::FrameLoop::Instance().GetFrameCount(),
                                    context->GetViewName());
        return;
    }
    // Listed before `Init` and `OpenView`, so that a view which reports its closing from inside
    // either one is found.
    _loadedViewContextList.push_back(context);
    Require(context->GetView(), "The view").Init(*this, context->GetViewName());
    GetUIViewManager().OpenView(context);
    context->UpdateSubTask();
}

void UIViewContextManager::HideMask() {
    if (_uiViewManager) {
        _isMaskShown = false;
        _uiViewManager->HideLoadingViewMask();
    }
}

void UIViewContextManager::Close(std::string_view viewName, Action onStartClose,
                                 Action onCompleteClose) {
    const ViewContext context = _uiViewContexts.GetValueOrDefault(viewName);
    if (!context) {
        return;
    }
    Logger::Instance().LogInfo(
        "View:<color=#{0}>{1}</color> -> <color=#{2}>关闭 ViewContext({3})</color>", Yellow,
        viewName, Red, context->GetHashCode());
    // The name is free before the closing starts. An `Open` during the closing animation therefore
    // loads a new context, while the old one stays in the loaded list until its view reports the
    // end.
    Unmap(context);
    if (context->IsSuccess()) {
        context->SetCloseCallback(std::move(onStartClose), std::move(onCompleteClose));
        CloseLoadedView(context);
        return;
    }
    // No view has been opened yet, so the layer has nothing to close and the two callbacks run
    // directly, one after the other.
    std::erase(_loadingViewContextQueue, context);
    context->Destroy();
    CallInTurn(onStartClose, onCompleteClose);
    // Tested after the callbacks, since one of them may have opened another view whose load still
    // needs the mask.
    if (_loadingViewContextQueue.empty()) {
        HideMask();
    }
}

void UIViewContextManager::CloseAll(std::span<const std::string> exclusiveViews,
                                    Action onStartTween, Action onCompleteTween) {
    // Returns copies, because the loops below change the containers from which these contexts are
    // picked.
    const auto selectClosing = [&](const auto& contexts) {
        std::vector<ViewContext> closing;
        std::ranges::copy_if(contexts, std::back_inserter(closing), [&](const auto& context) {
            return std::ranges::count(exclusiveViews, context->GetViewName()) == 0;
        });
        return closing;
    };

    for (const ViewContext& context : selectClosing(_loadingViewContextQueue)) {
        std::erase(_loadingViewContextQueue, context);
        Unmap(context);
        context->Destroy();
    }
    if (_loadingViewContextQueue.empty() && _isMaskShown) {
        HideMask();
    }

    // These keep their names until their views report the end.
    const auto loaded = selectClosing(_loadedViewContextList);
    // With no loaded view to carry them, the callbacks run here, even if nothing was closed at
    // all.
    if (loaded.empty()) {
        CallInTurn(onStartTween, onCompleteTween);
    }
    for (const ViewContext& context : loaded) {
        // For loaded views A, B and C, A gets the start callback, C the completion callback and B
        // neither. A single view is both front and back and gets both.
        context->SetCloseCallback(context == loaded.front() ? onStartTween : nullptr,
                                  context == loaded.back() ? onCompleteTween : nullptr);
        CloseLoadedView(context);
    }
}

// If the layer's call throws, the view may never report its end, so its loads are cancelled and
// the close is finished from here.
void UIViewContextManager::CloseLoadedView(const ViewContext& context) {
    if (!LogFailureOf([&] { GetUIViewManager().CloseView(context); })) {
        context->KillAllSubTasks();
        FinishClosing(context);
    }
}

void UIViewContextManager::ViewCloseBegin(IUIView& view) {
    for (const ViewContext& context : FindLoadedContexts(view)) {
        context->KillAllSubTasks();
    }
}

void UIViewContextManager::ViewCloseEnd(IUIView& view) {
    for (const ViewContext& context : FindLoadedContexts(view)) {
        FinishClosing(context);
    }
}

// `FinishClosing` erases from the loaded list, so callers walk this copy. A view whose object is
// already destroyed reads as null and matches no context.
std::vector<UIViewContextManager::ViewContext> UIViewContextManager::FindLoadedContexts(
    const IUIView& view) const {
    std::vector<ViewContext> found;
    std::ranges::copy_if(_loadedViewContextList, std::back_inserter(found),
                         [&](const ViewContext& context) { return context->GetView() == &view; });
    return found;
}

// Callers pass a pointer of their own, not an element of the loaded list, since the erasure would
// pull that element away while it is still in use.
void UIViewContextManager::FinishClosing(const ViewContext& context) {
    Unmap(context);
    // The erasure also guards against a second run. If a view reports its end inside `CloseView`
    // and that call then throws, `CloseLoadedView` comes here again, finds nothing to erase and
    // raises no event twice.
    if (std::erase(_loadedViewContextList, context) == 0) {
        return;
    }
    const std::string& name = context->GetViewName();
    IUIView* const view = context->GetView();
    // Read before `Destroy`, after which the context no longer returns its view.
    const std::string typeName = view ? SimpleNameOf(typeid(*view)) : name;
    // Guarded apart from the next step, so that a throwing handler cannot keep the context from
    // being destroyed.
    LogFailureOf([&] { OnCloseView(*this, name, view); });
    LogFailureOf([&] {
        context->Destroy();
        Logger::Instance().LogInfo(
            "View:<color=#{0}>{1}</color> -> <color=#{2}>上下文({3})已销毁</color>", Yellow,
            typeName, Red, context->GetHashCode());
        OnAfterCloseView(*this, name);
    });
}

void UIViewContextManager::Unmap(const ViewContext& context) {
    // Compares the contexts and not just the names, since a reopened view may already own this
    // name.
    if (_uiViewContexts.GetValueOrDefault(context->GetViewName()) == context) {
        _uiViewContexts.Remove(context->GetViewName());
    }
}

} // namespace Wallkeep::AsyncUIManager
