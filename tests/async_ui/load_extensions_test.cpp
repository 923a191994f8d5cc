/*
 * Tests the awaitable loads that views and other components start, and the queue in which a
 * context resumes them. Each test begins with view "A" open; it starts loads through small
 * coroutines that note how they ended, then completes the loads and steps a frame. The order of
 * the notes shows who was resumed when, and the use counts show whether closing a view or
 * destroying a context gave everything back.
 */
#include "async_ui/load_extensions.h"

#include <optional>

#include "async_ui/execute_context.h"
#include "base/task.h"
#include "common/pools/object_pool.h"
#include "platform/engine/ui.h"
#include "tests/async_ui/async_ui_fixture.h"

namespace Wallkeep::AsyncUIManager {
namespace {

using Engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

// The context belongs to this component's scene object, so passing the same object to
// DestroyAsyncLoaderContext ends it.
struct Provider final : Engine::Component, IAsyncLoaderContextProvider {
    std::shared_ptr<IAsyncLoaderContext> GetAsyncLoaderContext() override {
        return UIViewContextManager::Instance().GetOrAddAsyncLoaderContext(GetSceneObject());
    }
};

struct LoadTest : AsyncUITest {
    // View "A" was opened by the member initializer below, before this body runs. Its events, such
    // as "open A", are dropped so that tests start from an empty list.
    LoadTest() { TakeEvents(); }

    /// Notes how the load ended, and then runs `next` in the same continuation.
    template <class T>
    Task<> Await(Awaitable<T> load, std::string label, std::function<void()> next = nullptr) {
        try {
            co_await load;
            Events.push_back(label);
        } catch (const OperationCanceledException&) {
            Events.push_back(label + " canceled");
        } catch (const InvalidOperationException& failure) {
            Events.push_back(failure.GetMessage());
        }
        if (next) {
            next();
        }
    }

    // Loads nothing and only waits for its place in the view's queue, which makes the resume order
    // visible.
    void Turn(std::string label, std::function<void()> next = nullptr) {
        Await(SaveLoadSubAssetContextAsync(View), label, next).Forget();
    }

    /// Loads an asset of its own, which is held until `FinishLoads`.
    void LoadSlowly(std::string name, std::function<void()> next = nullptr) {
        Loader.HoldLoads();
        Loader.Add(name);
        Await(AllocateSceneObjectAsync(View, name, 0, true), name, next).Forget();
    }

    template <class T>
    static Task<T*> ResultOf(Awaitable<T> load) {
        co_return co_await load;
    }

    TestView& View = dynamic_cast<TestView&>(*Manager.Open("A")->GetView());
    // Has neither a view nor a provider above it, so no context is found from here unless a test
    // gives it a parent.
    Engine::Component& Stray = SceneObject::Create("Stray").AddComponent<Engine::Image>();
};

TEST_F(LoadTest, WhatIsLoadedComesAtOnceAndGoesBackWithTheView) {
    const Engine::Ref coin = ResultOf(LoadSpriteAsync(View, "Icons", "Coin")).GetResult();
    EXPECT_EQ(ResultOf(LoadSpriteByViewAsync(&View, "Icons", "Coin")).GetResult(), coin.Get());
    EXPECT_EQ(ResultOf(AllocateComponentAsync<Engine::Text>(View, "Row")).GetResult()->Content,
              "row");
    auto* freedEarly =
        ResultOf(AllocateComponentByViewAsync<Engine::Text>(&View, "Row")).GetResult();
    // The context still has this object on record from the load above. Closing the view must not
    // free it again, since the next call hands it out to a new owner; hence one "Row" stays in use
    // after Close.
    AppClient::SceneObjectPool::Free(&freedEarly->GetSceneObject());
    // The same object again, and now the caller's.
    EXPECT_EQ(ResultOf(AllocateSceneObjectByViewAsync(&View, "Row", 0, false)).GetResult(),
              &freedEarly->GetSceneObject());

    Manager.Close("A");
    EXPECT_EQ(CountInUse("Row"), 1);
    // Long enough for the atlas check, which can release "Icons" only if the close returned both
    // counts on Coin.
    Step(30.0f);
    EXPECT_FALSE(coin);
    EXPECT_THAT(GetErrors(), IsEmpty());
    EXPECT_THAT(EngineLog.Take(), IsEmpty());
}

TEST_F(LoadTest, AWaitingHeadBlocksTheQueueAndNestedLoadsGoFirstInReverse) {
    LoadSlowly("first", [&] {
        // Asked for while "first" is being resumed, this turn is granted on the spot. The two
        // loads after it still have to wait, and each goes to the front of the queue, so "nested
        // 2" comes before "nested 1" and both before "last".
        Turn("inline");
        LoadSlowly("nested 1");
        LoadSlowly("nested 2");
    });
    Turn("last");
    Step();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    FinishLoads();
    EXPECT_THAT(TakeEvents(), ElementsAre("first", "inline"));
    FinishLoads();
    EXPECT_THAT(TakeEvents(), ElementsAre("nested 2", "nested 1", "last"));
    // The mark for running inside a resumption must be down again, or later loads would be queued
    // as nested ones.
    EXPECT_FALSE(ExecuteContext::Instance().InParentTaskContinuation());
}

TEST_F(LoadTest, ATurnAskedForOutsideAResumptionWaitsBehindEveryEarlierLoad) {
    // Created before both loads but awaited only when "first" resumes. By then "second" is queued,
    // and because the turn was not created inside the resumption it gets no place at the front.
    std::optional<Awaitable<>> turn(SaveLoadSubAssetContextAsync(View));
    LoadSlowly("first", [&] { Await(std::move(*turn), "turn").Forget(); });
    LoadSlowly("second");
    FinishLoads();
    FinishLoads();
    EXPECT_THAT(TakeEvents(), ElementsAre("first", "second", "turn"));
}

TEST_F(LoadTest, AFailedLoadIsLoggedAndGivesNothing) {
    Loader.Add("Broken", "");
    const auto object = ResultOf(AllocateComponentAsync<Engine::Text>(View, "Broken"));
    const auto sprite = ResultOf(LoadSpriteAsync(View, "Icons", "Missing"));
    // "Icons" exists but is an atlas, so the request for a clip fails on the type. This overload
    // takes the context itself in place of a component.
    const auto clip = ResultOf(LoadAudioClipAsync(*View.Context, "Icons", true));
    EXPECT_EQ(ResultOf(LoadSpriteAsync(View, "", "Coin")).GetResult(), nullptr);
    EXPECT_EQ(ResultOf(AllocateSceneObjectAsync(View, "Refused", 0, true)).GetResult(), nullptr);
    // The three tasks kept above are read only after this frame, while the two results before it
    // are there at once.
    Step();
    EXPECT_FALSE(object.GetResult() || sprite.GetResult() || clip.GetResult());
    EXPECT_THAT(GetErrors(),
                ElementsAre("load SceneObject fail from : Broken",
                            "load asset fail : loading 'Sprite' type asset from 'Icons - Missing'",
                            "load asset fail : loading 'AudioClip' type asset from 'Icons - "
                            "isManualRelease : True'"));
    EXPECT_THAT(GetWarnings(), ElementsAre("loading atlas name is null in context `A`!"));
}

TEST_F(LoadTest, ResumedCodeMayCloseItsViewWhichCancelsTheRest) {
    const std::weak_ptr context = View.Context;
    LoadSlowly("closer", [&] {
        Manager.Close("A");
        // Drops the view's share of the context while code resumed by that context is still
        // running. The context must last until the queue is dealt with and then expire, as the
        // last check asks.
        View.Context = nullptr;
    });
    // Its load completes together with "closer", yet it is canceled because the view closes before
    // its turn, and its object goes back to the pool.
    LoadSlowly("ready");
    Turn("turn");
    FinishLoads();
    EXPECT_THAT(TakeEvents(), ElementsAre("closer", "close A", "ready canceled", "turn canceled"));
    EXPECT_EQ(CountInUse("closer") + CountInUse("ready"), 0);
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 0);
    EXPECT_TRUE(context.expired());
}

TEST_F(LoadTest, ALoadAfterTheCloseIsReleasedAndItsCoroutineDestroyed) {
    const auto token = std::make_shared<int>();
    Manager.Close("A");
    LoadSlowly("late", [token] {});
    Loader.CompleteLoads();
    // The asset is loaded by now, so this covers a load that is ready at once, next to the one
    // above that was still pending. Neither coroutine is resumed, not even with a cancellation,
    // and the token count of 1 shows that both frames are gone.
    Await(AllocateSceneObjectAsync(View, "late", 0, true), "loaded", [token] {}).Forget();
    Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("close A"));
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(CountInUse("late"), 0);
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 0);
}

TEST_F(LoadTest, ALoadThatNobodyAwaitsLeaksNothing) {
    Loader.HoldLoads();
    for (const bool freeCheck : {true, false}) {
        // The awaitable is destroyed at the end of each pass, before its load completes. One of
        // the two objects stays in use until the view closes, and none after that.
        const auto dropped = AllocateSceneObjectAsync(View, "Row", 0, freeCheck);
    }
    FinishLoads();
    EXPECT_EQ(CountInUse("Row"), 1);
    Manager.Close("A");
    EXPECT_EQ(CountInUse("Row"), 0);
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 0);
}

TEST_F(LoadTest, CodeThatStillWaitsAtTheEndOfTheProcessIsDestroyed) {
    const auto token = std::make_shared<int>();
    LoadSlowly("never", [token] {});
    ResetProcessState();
    // The frame was destroyed without being resumed; a cancellation would have left "never
    // canceled" in the events.
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_THAT(Events, IsEmpty());
}

TEST_F(LoadTest, TheCurrentContextGoesBeforeAViewAndAViewBeforeAProvider) {
    auto& provider = SceneObject::Create("Provider").AddComponent<Provider>();
    Stray.GetTransform().SetParent(&provider.GetTransform());
    View.GetTransform().SetParent(&provider.GetTransform());
    const auto allocate = [](const Engine::Component& from) {
        EXPECT_NE(ResultOf(AllocateSceneObjectAsync(from, "Row", 0, true)).GetResult(), nullptr);
    };
    allocate(View);
    allocate(Stray);
    // The turn makes the provider's context current, so this "Row" goes to it although View has
    // its own. The provider then holds two of the three objects, and destroying its context leaves
    // one.
    Await(SaveLoadSubAssetContextAsync(Stray), "turn", [&] { allocate(View); }).Forget();
    Step();
    EXPECT_EQ(CountInUse("Row"), 3);

    Loader.HoldLoads();
    // Clips asked for through a component go to the provider and not to the view's own context, so
    // destroying the provider's context cancels this one.
    Await(LoadAudioClipAsync(View, "Hit", false), "clip").Forget();
    Manager.DestroyAsyncLoaderContext(&provider.GetSceneObject());
    EXPECT_EQ(CountInUse("Row"), 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("turn", "clip canceled"));
}

TEST_F(LoadTest, WithoutAContextTheAwaitFails) {
    Await(AllocateSceneObjectAsync(Stray, "Row", 0, true), "").Forget();
    Await(LoadSpriteAsync(Stray, "Icons", "Coin"), "").Forget();
    // View has a context of its own, but without a provider above it the clip request finds none.
    Await(LoadAudioClipAsync(View, "Hit", false), "").Forget();
    Await(SaveLoadSubAssetContextAsync(Stray), "").Forget();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("no asynLoaderContext to load sceneoObject from `Row` !",
                            "no asynLoaderContext to load sprite `Coin` from `Icons` !",
                            "no asynLoaderContext to load audioClip from `Hit` !",
                            "no context to save asynLoaderContext !"));
    auto& tooEarly = SceneObject::Create("New").AddComponent<TestView>();
    // A view whose context is not set yet makes the call itself throw, whereas for Stray the error
    // came out of the await.
    EXPECT_THROW(const auto turn = SaveLoadSubAssetContextAsync(tooEarly),
                 InvalidOperationException);
}

} // namespace
} // namespace Wallkeep::AsyncUIManager
