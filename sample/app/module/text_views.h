#pragma once

#include <memory>
#include <string>

#include "async_ui/ui_view.h"
#include "platform/engine/component.h"

namespace Wallkeep::Sample {

/// A view that is nothing but the `Engine::Text` on its object, which it writes to the terminal.
class TextView final : public Engine::Component, public AsyncUIManager::IUIView {
public:
    using Context = std::shared_ptr<AsyncUIManager::IAsyncLoaderContext>;

    const std::string& GetViewName() const override { return _viewName; }
    Context GetAsyncLoaderContext() override { return _context.lock(); }

    void Init(AsyncUIManager::IUIViewCloseCallback& closeCallback,
              const std::string& viewName) override;
    void SetAsyncLoaderContext(Context context) override { _context = context; }
    void RefreshUI() override;
    /// Shows this text from now on.
    void CustomAction(const std::string& param) override;
    /// Throws `std::bad_any_cast` unless it holds a `std::string`.
    void CustomAction(const std::any& param) override;

    void Close();

private:
    std::string& GetText() const;

    std::string _viewName;
    AsyncUIManager::IUIViewCloseCallback* _closeCallback = nullptr;
    std::weak_ptr<AsyncUIManager::IAsyncLoaderContext> _context;
};

/// The view layer for as long as it lives. It opens and closes the `TextView` templates under
/// "Views/" at once, as children of its object.
class TextViewLayer final : public Engine::Component, public AsyncUIManager::IUIViewManager {
public:
    using Context = std::shared_ptr<AsyncUIManager::IUIViewContext>;

    static void DescribeFields(FieldTable<TextViewLayer>& fields);

    std::string GetViewResPath(const std::string& viewName) override { return "Views/" + viewName; }
    void OpenView(const Context& context) override;
    void CloseView(const Context& context) override;
    void ShowLoadingViewMask() override;
    void HideLoadingViewMask() override;

protected:
    void DoCreate() override;
    void DoDestroy() override;

private:
    Engine::Ref<Engine::SceneObject> _loadingMask;
};

} // namespace Wallkeep::Sample
