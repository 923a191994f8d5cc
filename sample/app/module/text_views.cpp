/*
 * Opens and closes views that consist of text, and prints them through the shell link. A
 * TextViewLayer makes itself the view manager when it is created and withdraws when it is
 * destroyed. In between, it is handed contexts, finds the TextView in each, and reports the stages
 * of opening and closing back to the context. The text is kept in the scene object's text
 * component, where CustomAction replaces it and RefreshUI reads it.
 */
#include "sample/app/module/text_views.h"

#include "async_ui/ui_view_context_manager.h"
#include "base/checks.h"
#include "platform/engine/scene_template.h"
#include "platform/engine/ui.h"
#include "sample/app/shell/shell_link.h"

namespace Wallkeep::Sample {
namespace {

using AsyncUIManager::UIViewContextManager;

TextView& GetView(const AsyncUIManager::IUIViewContext& context) {
    return Require(dynamic_cast<TextView*>(context.GetView()), "The text view");
}

} // namespace

void TextView::Init(AsyncUIManager::IUIViewCloseCallback& closeCallback,
                    const std::string& viewName) {
    _closeCallback = &closeCallback;
    _viewName = viewName;
}

void TextView::RefreshUI() {
    ShellLink::Instance().OnShow(GetText());
}

void TextView::CustomAction(const std::string& param) {
    // This replaces the stored text without printing it; RefreshUI does that.
    GetText() = param;
}

void TextView::CustomAction(const std::any& param) {
    CustomAction(std::any_cast<const std::string&>(param));
}

void TextView::Close() {
    // Needs Init first, since the callback is null until then. The view closes without a
    // transition, so the end follows the beginning at once.
    _closeCallback->ViewCloseBegin(*this);
    _closeCallback->ViewCloseEnd(*this);
}

std::string& TextView::GetText() const {
    return Require(GetSceneObject().GetComponent<Engine::Text>(), "The view's text").Content;
}

void TextViewLayer::DescribeFields(FieldTable<TextViewLayer>& fields) {
    fields.Add("LoadingMask", &TextViewLayer::_loadingMask);
}

void TextViewLayer::OpenView(const Context& context) {
    TextView& view = GetView(*context);
    view.GetTransform().SetParent(&GetTransform());
    view.GetSceneObject().SetActive(true);
    context->CallStartOpenCallback();
    // Printed between the two callbacks, so the text is out by the time the opening is reported
    // complete.
    view.RefreshUI();
    context->CallCompleteOpenCallback();
}

void TextViewLayer::CloseView(const Context& context) {
    context->CallStartCloseCallback();
    context->CallCompleteCloseCallback();
    // The view closes last, after its context has heard of both stages.
    GetView(*context).Close();
}

void TextViewLayer::ShowLoadingViewMask() {
    _loadingMask->SetActive(true);
}

void TextViewLayer::HideLoadingViewMask() {
    _loadingMask->SetActive(false);
}

void TextViewLayer::DoCreate() {
    UIViewContextManager::Instance().SetUIViewManager(*this);
}

void TextViewLayer::DoDestroy() {
    // The manager was given a reference to this object, so it has to be withdrawn before the
    // object goes.
    UIViewContextManager::Instance().RemoveUIViewManager(*this);
}

} // namespace Wallkeep::Sample
