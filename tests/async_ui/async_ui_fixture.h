/*
 * Gives the async UI tests a view layer, a resource loader and a set of ready assets, all without
 * real loading or waiting. UIViewContextManager calls back into the fixture to open and close
 * views, and the fixture answers at once with the callbacks that a real layer would send later.
 * What happens is noted in one shared event list, so tests can compare the order across views,
 * loads and callbacks. Time moves only when a test steps the frame loop.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app_client/scene_object_pool.h"
#include "async_ui/ui_view_context_manager.h"
#include "base/type_registry.h"
#include "platform/engine/frame_loop.h"
#include "tests/support/app_client/inline_resource_loader.h"
#include "tests/support/common/common_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::AsyncUIManager {

// Created from the view assets by its registered name "Test.View". It shares ownership of its
// context, so a test that expects the context to die must also clear this pointer.
struct TestView final : Engine::Component, IUIView {
    const std::string& GetViewName() const override { return Name; }
    std::shared_ptr<IAsyncLoaderContext> GetAsyncLoaderContext() override { return Context; }
    void Init(IUIViewCloseCallback&, const std::string& viewName) override { Name = viewName; }
    void SetAsyncLoaderContext(std::shared_ptr<IAsyncLoaderContext> context) override {
        Context = std::move(context);
    }
    void RefreshUI() override {}
    void CustomAction(const std::string& param) override { Actions.push_back(param); }
    // Accepts an int only; any other content makes any_cast throw.
    void CustomAction(const std::any& param) override {
        Actions.push_back(std::to_string(std::any_cast<int>(param)));
    }

    std::string Name;
    std::shared_ptr<IAsyncLoaderContext> Context;
    std::vector<std::string> Actions;
};

/// Plays the view layer, whose transitions take no time unless a test holds them. It serves the
/// views "A" to "C", the template "Row", the atlas "Icons" with "Coin" and "Gem", and the clips
/// "Hit" and "Win".
class AsyncUITest : public CommonTest, public IUIViewManager {
protected:
    // Loader and Manager are set by their member initializers before this body runs, so both can
    // be used here.
    AsyncUITest() {
        TypeRegistry::Instance().AddModule("Test").Add<TestView, Engine::Component>("Test.View");
        for (const char* name : {"UI/A", "UI/B", "UI/C"}) {
            Loader.Add(name, R"({"Components": [{"Type": "Test.View"}]})");
        }
        Loader.Add("Row", R"({"Components": [{"Type": "Engine.Text", "Content": "row"}]})");
        Loader.AddAsset("Icons",
                        std::make_shared<Engine::SpriteAtlas>(
                            "Icons", std::vector<Engine::SpriteAtlas::Entry>{{"Coin"}, {"Gem"}}));
        for (const char* name : {"Hit", "Win"}) {
            Loader.AddAsset(name, std::make_shared<Engine::AudioClip>(name, 1.0f));
        }
        Manager.SetUIViewManager(*this);
    }

    static void Step(float seconds = 0.02f) { Engine::FrameLoop::Instance().Step(seconds); }
    static int CountInUse(std::string_view name) {
        return AppClient::SceneObjectPool::GetCountInUsing(name);
    }

    // The extra frame lets code that resumes from the frame loop run before the test looks at the
    // events.
    void FinishLoads() {
        Loader.CompleteLoads();
        Step();
    }

    // Looks through all calls so far, so it stays true even if the asset is loaded again later.
    bool WasReleased(const std::string& path) const {
        return std::ranges::count(Loader.Calls, "release " + path) != 0;
    }

    // The callback keeps a plain pointer to the fixture and must not be called after the fixture
    // is gone.
    std::function<void()> Note(std::string text) {
        return [this, text] { Events.push_back(text); };
    }
    // Empties the list, so the next comparison sees only what happened since this one.
    std::vector<std::string> TakeEvents() { return std::exchange(Events, {}); }

    std::string GetViewResPath(const std::string& viewName) override { return "UI/" + viewName; }
    void ShowLoadingViewMask() override { Events.push_back("mask"); }
    void HideLoadingViewMask() override { Events.push_back("unmask"); }

    // The event is noted before the possible throw, so a failed opening still shows in the list,
    // but neither callback is called.
    void OpenView(const std::shared_ptr<IUIViewContext>& context) override {
        Events.push_back("open " + context->GetViewName());
        FailIfAsked();
        context->CallStartOpenCallback();
        context->CallCompleteOpenCallback();
    }

    void CloseView(const std::shared_ptr<IUIViewContext>& context) override {
        Events.push_back("close " + context->GetViewName());
        FailIfAsked();
        IUIView& view = Require(context->GetView(), "The view");
        context->CallStartCloseCallback();
        Manager.ViewCloseBegin(view);
        // With HoldsClosing set, the closing stops between begin and end, and the test must make
        // these two calls itself.
        if (!HoldsClosing) {
            context->CallCompleteCloseCallback();
            Manager.ViewCloseEnd(view);
        }
    }

    InlineResourceLoader& Loader = InlineResourceLoader::Install();
    UIViewContextManager& Manager = UIViewContextManager::Instance();
    EngineLogRecorder EngineLog;
    std::vector<std::string> Events;
    bool HoldsClosing = false;
    bool LayerFails = false;

private:
    void FailIfAsked() const {
        if (LayerFails) {
            throw Exception("layer failed");
        }
    }
};

} // namespace Wallkeep::AsyncUIManager
