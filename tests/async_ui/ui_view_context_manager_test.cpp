/*
 * Drives the view manager through a fixture that can hold back loads, and checks the order in
 * which mask, views and callbacks report themselves. A test opens or closes views by name, moves
 * the manager on with Step or FinishLoads, and compares the recorded events. TakeEvents also
 * empties the record, so an expected list covers just what happened since the last take. Counts of
 * pool objects in use show whether teardown gave back what loading took.
 */
#include "async_ui/ui_view_context_manager.h"

#include "common/pools/object_pool.h"
#include "platform/engine/ui.h"
#include "tests/async_ui/async_ui_fixture.h"

namespace Wallkeep::AsyncUIManager {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ViewManagerTest = AsyncUITest;

TEST_F(ViewManagerTest, ViewsOpenInRequestOrderUnderOneMask) {
    Loader.HoldLoads();
    Manager.Open("A");
    Manager.Open("B");
    // B's object is allocated straight from the pool while the manager's loads are held, yet A
    // must still open first because it was requested first.
    AppClient::SceneObjectPool::Allocate("UI/B", nullptr, true, false);
    Step();
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("mask"));
    FinishLoads();
    EXPECT_THAT(TakeEvents(), ElementsAre("open A", "open B", "unmask"));
    EXPECT_THAT(Loader.Calls, ElementsAre("load UI/A 10000", "load UI/B 10000"));
}

TEST_F(ViewManagerTest, ALoadedViewOpensAtOnceAndAgainWithTheNewCallbacks) {
    TestView* view = nullptr;
    const auto context = Manager.Open<TestView>("A", [&](TestView* shown) { view = shown; });
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Name, "A");
    EXPECT_EQ(view->Context, context);
    EXPECT_FALSE(view->GetSceneObject().IsActive());

    // The view of A is no Engine::Text, so this callback still runs, but with null. The view opens
    // a second time without another object being taken.
    const auto again = Manager.Open<Engine::Text>(
        "A", nullptr, [&](Engine::Text* other) { Events.push_back(other ? "text" : "no text"); });
    EXPECT_EQ(again, context);
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("open A", "open A", "no text"));
    EXPECT_EQ(CountInUse("UI/A"), 1);
    EXPECT_THAT(GetLog(), testing::Contains("View:<color=#FFEB04>A</color> -> "
                                            "<color=#00FF00>打开 ViewContext(1)</color>"));
}

TEST_F(ViewManagerTest, TheLatestCustomActionWaitsForTheOpening) {
    Loader.HoldLoads();
    const auto context = Manager.Open("A");
    context->CustomAction("first");
    // The latest action sent before the opening replaces the earlier one, so the view gets 2 and
    // not "first". Reopening A later replays neither 2 nor "open".
    context->CustomAction(std::any(2));
    FinishLoads();
    context->CustomAction("open");
    Manager.Open("A");
    EXPECT_THAT(dynamic_cast<TestView&>(*context->GetView()).Actions, ElementsAre("2", "open"));
}

TEST_F(ViewManagerTest, AViewThatCannotLoadIsReportedAndFreesItsName) {
    Loader.Add("UI/Broken", "");
    Loader.Add("UI/Plain");
    for (const char* name : {"Unknown", "Broken", "Plain"}) {
        Manager.Open<IUIView>(name, [](IUIView*) { FAIL(); });
    }
    Step();
    EXPECT_THAT(GetErrors(),
                ElementsAre("1 - View : Unknown 加载 Fail !", "1 - View : Broken 加载 Fail !",
                            "1 - View : Plain 加载 Fail !"));
    EXPECT_THAT(TakeEvents(), ElementsAre("mask", "unmask"));
    EXPECT_EQ(Manager.GetViewsCount(), 0);
    EXPECT_EQ(CountInUse("UI/Plain"), 0);
}

TEST_F(ViewManagerTest, AnOpenThatThrowsCanBeRepeated) {
    AppClient::ResourceLoader::SetInstance(nullptr);
    EXPECT_THROW(Manager.Open("A"), NullReferenceException);
    EXPECT_EQ(Manager.GetViewContext("A"), nullptr);
    AppClient::ResourceLoader::SetInstance(&Loader);
    EXPECT_TRUE(Manager.Open("A")->IsOpen());
}

TEST_F(ViewManagerTest, ClosingMidLoadHidesTheMaskAndLeaksNothing) {
    Loader.HoldLoads();
    // A weak pointer, so that the test itself does not keep the context alive and expired() can
    // show that the last owner let go.
    const std::weak_ptr context = Manager.Open("A");
    Step();
    Manager.Close("Unknown", Note("wrong"), Note("wrong"));
    Manager.Close("A", Note("start"), Note("complete"));
    FinishLoads();
    EXPECT_THAT(TakeEvents(), ElementsAre("mask", "start", "complete", "unmask"));
    EXPECT_TRUE(context.expired());
    EXPECT_EQ(CountInUse("UI/A"), 0);
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 0);

    // A new load has to raise the mask again, which it would not if the cancelled load still
    // counted as showing it.
    Manager.Open("B");
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("mask"));
}

TEST_F(ViewManagerTest, CloseAllBracketsTheGroupAndSparesTheNamedViews) {
    Manager.Open("A");
    Manager.Open("B");
    Manager.Open("C");
    Loader.HoldLoads();
    Loader.Add("UI/Slow");
    Manager.Open("Slow");
    Step();
    TakeEvents();

    const std::string spared[] = {"B"};
    Manager.CloseAll(spared, Note("start"), Note("complete"));
    // Slow is still loading, so closing it yields just the unmask. The group gets one start, after
    // its first view's close, and one complete, after its last.
    EXPECT_THAT(TakeEvents(), ElementsAre("unmask", "close A", "start", "close C", "complete"));
    EXPECT_EQ(Manager.GetViewsCount(), 1);
    Manager.CloseAll(spared, Note("start"), Note("complete"));
    EXPECT_THAT(TakeEvents(), ElementsAre("start", "complete"));
}

TEST_F(ViewManagerTest, TheEndOfAnOldCloseLeavesANewerViewOfThatName) {
    HoldsClosing = true;
    const auto old = Manager.Open("A");
    Manager.Close("A");
    EXPECT_TRUE(old->IsClosing());
    const auto newer = Manager.Open("A");
    EXPECT_EQ(CountInUse("UI/A"), 2);
    // The old view is ended by identity, not by name: both contexts are called A, and a removal by
    // name would drop the newer one.
    Manager.ViewCloseEnd(*old->GetView());
    EXPECT_EQ(Manager.GetViewContext("A"), newer);
    EXPECT_EQ(CountInUse("UI/A"), 1);
}

TEST_F(ViewManagerTest, AFailingLayerOrSubscriberStopsNeitherTheMaskNorTheTeardown) {
    Manager.OnCloseView += [&](UIViewContextManager&, const std::string& name, IUIView*) {
        Events.push_back(Format("{0} in use: {1}", name, CountInUse("UI/A")));
        throw Exception("subscriber failed");
    };
    Manager.OnAfterCloseView += [&](UIViewContextManager&, const std::string& name) {
        Events.push_back(Format("{0} in use: {1}", name, CountInUse("UI/A")));
    };
    LayerFails = true;
    Loader.HoldLoads();
    Manager.Open("A");
    FinishLoads();
    Manager.CloseAll();
    // OnCloseView runs while the object is still in use and OnAfterCloseView once it is back in
    // the pool, hence 1 and then 0, although the first subscriber throws.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("mask", "open A", "unmask", "close A", "A in use: 1", "A in use: 0"));
    EXPECT_THAT(GetErrors(),
                ElementsAre(HasSubstr("layer failed"), HasSubstr("subscriber failed")));
    EXPECT_EQ(Manager.GetViewsCount(), 0);
}

TEST_F(ViewManagerTest, NothingAdvancesWithoutALayer) {
    Loader.HoldLoads();
    Manager.Open("A");
    Manager.RemoveUIViewManager(*this);
    FinishLoads();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Manager.SetUIViewManager(*this);
    // With the layer back, a single step delivers the whole sequence, even though the load had
    // finished earlier.
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("mask", "open A", "unmask"));
}

} // namespace
} // namespace Wallkeep::AsyncUIManager
