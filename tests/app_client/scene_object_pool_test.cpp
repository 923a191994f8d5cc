/*
 * Exercises the scene object pool together with the resource pool, the asynchronous placeholders
 * and operations, and the components that clean or return pooled objects. The fixture installs a
 * manual clock and an in-memory loader, so a test decides when time passes and, after `HoldLoads`,
 * when loads finish. Most checks compare object pointers to see what was reused, `GetCountInUsing`
 * to see what is still out, and the exact lists of loader calls and log lines, so one extra load
 * or warning fails a test.
 */
#include "app_client/scene_object_pool.h"

#include "app_client/auto_free_resource.h"
#include "app_client/auto_free_resource_manager.h"
#include "app_client/pooled_scene_object_async_loader.h"
#include "app_client/resource_pool.h"
#include "app_client/scene_object_allocate_async_operation.h"
#include "app_client/trail_renderer_clean.h"
#include "common/timers/logic_time.h"
#include "common/timers/logic_timer.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/world.h"
#include "tests/support/app_client/inline_resource_loader.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/common/common_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::AppClient {
namespace {

namespace Pool = SceneObjectPool;
using Engine::SceneObject;
using SceneObjectRef = Engine::Ref<SceneObject>;
using testing::ElementsAre;
using testing::IsEmpty;

struct SceneObjectPoolTest : CommonTest {
    // The member initialisers below have run by now, so `Loader` is ready. "Broken" is known to
    // the loader but gives no object, while "Unknown" in the tests is never added. The last
    // argument is the bundle, which matters to the unloading test.
    SceneObjectPoolTest() {
        Loader.Add("Spark", R"({"Name": "Spark", "Position": {"x": 5}, "Children": [{}]})", "fx");
        Loader.Add("Smoke", R"({"Name": "Smoke"})", "fx");
        Loader.Add("Hero", R"({"Name": "Hero"})", "actors");
        Loader.Add("Broken", "");
    }

    static SceneObject* Allocate(std::string_view name) {
        return Pool::Allocate(name, nullptr, true, true);
    }

    static PooledSceneObjectAsyncLoader& AllocatePlaceholder(std::string_view name) {
        return *Pool::AllocateAsync(name, nullptr, true)
                    ->GetComponent<PooledSceneObjectAsyncLoader>();
    }

    void UpdateAfter(std::int64_t milliseconds) {
        // The clock has to move first, because the update judges what is due by the current time.
        Clock.AdvanceMilliseconds(milliseconds);
        Pool::Update();
    }

    void Note(SceneObject&, const std::string& resName) { Notes.push_back(resName); }
    void NoteWatched(SceneObject&, const std::string&) { Notes.push_back("watched"); }

    ManualClock& Clock = ManualClock::Install();
    InlineResourceLoader& Loader = InlineResourceLoader::Install();
    EngineLogRecorder Logged;
    std::vector<std::string> Notes;
};

TEST_F(SceneObjectPoolTest, ReusesTheOldestFreeObjectAndResetsIt) {
    Engine::Transform& parent = SceneObject::Create("parent").GetTransform();
    SceneObject* first = Pool::Allocate("Spark", &parent, true, true);
    SceneObject* second = Allocate("Spark");
    EXPECT_EQ(first->GetTransform().GetChildCount(), 1);
    // The template sits at x = 5, so zero shows that the pool resets the position of a new copy
    // too.
    EXPECT_EQ(first->GetTransform().GetLocalPosition(), Vector3::Zero);
    EXPECT_TRUE(second->IsKeptAcrossScenes());
    EXPECT_EQ(Pool::GetCountInUsing("Spark"), 2);

    first->GetTransform().SetLocalScale({2, 2, 2});
    // The order of these two calls matters: `first` is freed first and so must be the one handed
    // out next.
    Pool::Free(first);
    Pool::Free(second);
    // Free objects have to survive a scene change, or the pool would keep pointers to destroyed
    // ones.
    Engine::World::Instance().UnloadScene();
    EXPECT_FALSE(first->IsDestroyed() || first->IsActive());
    EXPECT_EQ(Pool::GetCountInUsing("Spark"), 0);

    Engine::Transform& next = SceneObject::Create("next").GetTransform();
    EXPECT_EQ(Pool::Allocate("Spark", &next, true, false), first);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(first->GetTransform().GetParent(), &next);
    EXPECT_EQ(first->GetTransform().GetLocalScale(), Vector3::One);
    // Three allocations, one load: the copies share a template.
    EXPECT_THAT(Loader.Calls, ElementsAre("load Spark 10000"));
}

TEST_F(SceneObjectPoolTest, LogsItsRefusals) {
    EXPECT_EQ(Allocate(""), nullptr);
    EXPECT_EQ(Allocate("Broken"), nullptr);
    EXPECT_EQ(Pool::AllocateAsync("Unknown", nullptr, true), nullptr);
    EXPECT_EQ(Pool::CreateAllocateAsyncOperation("Unknown", true, 1), nullptr);
    SceneObject* spark = Allocate("Spark");
    SceneObject& stranger = SceneObject::Create("stranger", &spark->GetTransform());
    Pool::Free(nullptr);
    Pool::DelayFree(&stranger, 1);
    Pool::Free(&stranger);
    // The first delayed free is accepted silently, and only the repeat below is logged.
    Pool::DelayFree(spark, 1);
    Pool::DelayFree(spark, 1);

    // The pool refuses an object it did not allocate, yet `Free` still takes it off its parent.
    EXPECT_EQ(stranger.GetTransform().GetParent(), nullptr);
    EXPECT_THAT(Logged.Take(),
                ElementsAre("Warning: Allocate resource game object's name is null or empty",
                            "Warning: Resource load is null: Broken",
                            "Warning: Resource load is null: Unknown",
                            "Warning: Resource load is null: Unknown",
                            "Warning: Free resource game object is null",
                            "Warning: Free resource game object is not allocated",
                            "Error: stranger : Free resource game object is not allocated",
                            "Warning: Free resource game object is delay freeing"));
}

TEST_F(SceneObjectPoolTest, CompletesAFewDelayedFreesPerFrameInOrderOfDueTime) {
    const std::vector objects{Allocate("Spark"), Allocate("Spark"), Allocate("Spark"),
                              Allocate("Spark")};
    Pool::DelayFree(objects[0], 200);
    Pool::DelayFree(objects[1], 100);
    Pool::DelayFree(objects[2], 100);
    Pool::DelayFree(objects[3], 201);
    // Objects 0, 1 and 2 are due at 200, but none is completed before `Init` sets a limit per
    // update. They still count as in use, although object 0 is already hidden.
    UpdateAfter(200);
    EXPECT_FALSE(objects[0]->IsActive());
    EXPECT_EQ(Pool::GetCountInUsing("Spark"), 4);

    Pool::Init(2, 0, false);
    // With a limit of 2, this update completes objects 1 and 2, both due at 100, and the next one
    // object 0, due at 200. Object 3 is due at 201 and stays, so the count goes from 4 to 2 to 1.
    // Reuse then follows the order of completion: 1, 2, 0.
    UpdateAfter(0);
    EXPECT_EQ(Pool::GetCountInUsing("Spark"), 2);
    UpdateAfter(0);
    EXPECT_EQ(Pool::GetCountInUsing("Spark"), 1);
    for (const int index : {1, 2, 0}) {
        EXPECT_EQ(Allocate("Spark"), objects[index]);
    }
}

TEST_F(SceneObjectPoolTest, AnOvertakenDelayedFreeDoesNotRobTheNextUser) {
    Pool::Init(10, 0, false);
    SceneObject* spark = Allocate("Spark");
    Pool::DelayFree(spark, 100);
    // This free must cancel the pending one. Otherwise the update at 100 would take the object
    // from its second user, and the count would drop to 0.
    Pool::Free(spark);
    EXPECT_EQ(Allocate("Spark"), spark);
    UpdateAfter(100);
    EXPECT_EQ(Pool::GetCountInUsing("Spark"), 1);
}

TEST_F(SceneObjectPoolTest, TellsSubscribersAndTheObjectsOwnWatchersInTheOrderTheyCame) {
    const Subscription early =
        Pool::OnSceneObjectBeforeFree().Subscribe(Bind<&SceneObjectPoolTest::Note>(this));
    const auto watcher = Bind<&SceneObjectPoolTest::NoteWatched>(this);
    SceneObject* spark = Allocate("Spark");
    SceneObject* smoke = Allocate("Smoke");
    Pool::WatchBeforeFree(spark, watcher);
    Pool::WatchBeforeFree(smoke, watcher);
    Pool::UnwatchBeforeFree(smoke, watcher);
    const Subscription late = Pool::OnSceneObjectBeforeFree().Subscribe(
        [this](SceneObject&, const std::string&) { Notes.push_back("late"); });
    // Watching twice is allowed and notifies twice, each time at the place where the watcher was
    // added: once before "late" and once after it.
    Pool::WatchBeforeFree(spark, watcher);

    Pool::DelayFree(smoke, 1);
    Pool::Free(spark);
    // This allocation gets the same object back, but its watchers were dropped with the previous
    // free, so only the two general subscribers are heard.
    Pool::Free(Allocate("Spark"));
    // "Smoke" comes first although its free is delayed and no update runs: handlers are told when
    // the free is requested. Its own watcher was removed, so "late" follows directly.
    EXPECT_THAT(Notes, ElementsAre("Smoke", "late", "Spark", "watched", "late", "watched", "Spark",
                                   "late"));
}

TEST_F(SceneObjectPoolTest, AHandlerThatFreesTheObjectItselfDoesNotFreeItTwice) {
    SceneObject* spark = Allocate("Spark");
    Subscription once;
    once = Pool::OnSceneObjectBeforeFree().Subscribe([&](SceneObject& object, const std::string&) {
        // The handler must unsubscribe before it frees, or the nested `Free` would call it again
        // without end.
        once.Reset();
        Pool::Free(&object);
    });
    Pool::Free(spark);
    EXPECT_EQ(Pool::GetCountInUsing("Spark"), 0);
    // An object entered twice in the free list would be handed out to two users, so the second
    // allocation has to give a different one.
    EXPECT_EQ(Allocate("Spark"), spark);
    EXPECT_NE(Allocate("Spark"), spark);
}

TEST_F(SceneObjectPoolTest, ExpiresIdleObjectsAndThenTheirTemplates) {
    Pool::Init(10, 5, true);
    const SceneObjectRef spark = Allocate("Spark");
    // The false asks for an object without a template: "Root" is unknown to the loader, yet an
    // empty object of that name comes back.
    const SceneObjectRef empty = Pool::Allocate("Root", nullptr, false, true);
    EXPECT_EQ(empty->GetName(), "Root");
    Allocate("Hero");
    Loader.HoldLoads();
    Pool::Free(Pool::AllocateAsync("Smoke", nullptr, true));
    Pool::Free(spark);
    Pool::Free(empty);
    Loader.Calls.clear();

    UpdateAfter(5000);
    UpdateAfter(4000);
    // Nine seconds after being freed both objects are still there; at ten they are gone.
    EXPECT_TRUE(spark && empty);
    UpdateAfter(1000);
    EXPECT_FALSE(spark || empty);
    EXPECT_EQ(Engine::World::Instance().Find("Root"), nullptr);
    // Only the template of "Spark" is released. "Hero" still has a copy in use, the load of
    // "Smoke" has not finished, and "Root" never had a template.
    EXPECT_THAT(Loader.Calls, ElementsAre("release Spark"));
}

TEST_F(SceneObjectPoolTest, UnloadingABundleDestroysWhatWasMadeFromIt) {
    Pool::Init(10, 0, false);
    Pool::OnSceneObjectBeforeDestroy() += Bind<&SceneObjectPoolTest::Note>(this);
    const SceneObjectRef free = Allocate("Spark");
    const SceneObjectRef delayed = Allocate("Spark");
    const SceneObjectRef used = Allocate("Smoke");
    const SceneObjectRef other = Allocate("Hero");
    Pool::Free(free);
    Pool::DelayFree(delayed, 1);
    Loader.Calls.clear();

    Loader.UnloadBundle("fx");
    // The delayed free falls due after its object has been destroyed. It must find nothing to do,
    // so the notes below hold each object once.
    UpdateAfter(1);
    EXPECT_THAT(Notes, ElementsAre("Spark", "Spark", "Smoke"));
    EXPECT_FALSE(free || delayed || used);
    // "Hero" belongs to the other bundle and is left alone.
    EXPECT_TRUE(other);
    EXPECT_NE(Allocate("Spark"), nullptr);
    // The template went with the bundle, so the next allocation loads again.
    EXPECT_THAT(Loader.Calls, ElementsAre("load Spark 10000"));
}

TEST_F(SceneObjectPoolTest, TheResourcePoolCachesRunningAndFailedLoads) {
    Loader.HoldLoads();
    const auto handle = ResourcePool::LoadResourceAsync<SceneObject>("Spark", 7);
    // A synchronous request during a running load gets null and starts no second load, so the
    // number 8 never reaches the loader.
    EXPECT_EQ(ResourcePool::LoadResource<SceneObject>("Spark", 8), nullptr);
    Loader.CompleteLoads();
    EXPECT_EQ(ResourcePool::LoadResource<SceneObject>("Spark", 8), handle->GetAssetObject());
    // The cached asset is of another type, which gives null rather than a new load.
    EXPECT_EQ(ResourcePool::LoadResource<Engine::Component>("Spark", 8), nullptr);
    // The call list tells the failures apart: an empty path never reaches the loader, "Broken" is
    // tried once and remembered as failed, and "Unknown" is tried each time.
    for (const char* path : {"", "Broken", "Broken", "Unknown", "Unknown"}) {
        EXPECT_EQ(ResourcePool::LoadResource<SceneObject>(path, 1), nullptr);
    }
    ResourcePool::Release("Spark");
    // The second release finds nothing cached, so the loader sees one release only.
    ResourcePool::Release("Spark");
    EXPECT_THAT(Loader.Calls, ElementsAre("load Spark 7", "load Broken 1", "load Unknown 1",
                                          "load Unknown 1", "release Spark"));
}

TEST_F(SceneObjectPoolTest, APlaceholderIsFilledOnceUnlessItIsGivenUpFirst) {
    Loader.HoldLoads();
    auto& kept = AllocatePlaceholder("Spark");
    auto& freed = AllocatePlaceholder("Spark");
    int completions = 0;
    const auto count = [&](PooledSceneObjectAsyncLoader&) { ++completions; };
    kept.OnCompleted += count;
    // Runs while the finished load is being handed out. `freed` is still waiting at that point and
    // must be skipped, which keeps `completions` at 1.
    kept.OnCompleted += [&](PooledSceneObjectAsyncLoader&) { Pool::Free(&freed.GetSceneObject()); };
    freed.OnCompleted += count;
    // A third placeholder is destroyed while it waits, so the finished load must not reach it.
    Engine::Destroy(*Pool::AllocateAsync("Spark", nullptr, false));
    Engine::FrameLoop::Instance().Step(0);

    Loader.CompleteLoads();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(kept.GetPrefab()->GetTransform().GetParent(), &kept.GetTransform());
    EXPECT_EQ(kept.GetPrefab()->GetTransform().GetLocalPosition(), Vector3::Zero);
    EXPECT_EQ(freed.GetPrefab(), nullptr);

    Pool::Free(&kept.GetSceneObject());
    // The placeholders return in the order they were freed. The template is loaded by now, so a
    // handler added to a filled placeholder is called at once, which takes the count from 1 to 3;
    // handlers from the earlier use are gone, or it would be higher.
    for (auto* reused : {&freed, &kept}) {
        EXPECT_EQ(&AllocatePlaceholder("Spark"), reused);
        reused->OnCompleted += count;
        // One child, not two: `kept` must not hold its earlier copy beside a new one.
        EXPECT_EQ(reused->GetTransform().GetChildCount(), 1);
    }
    EXPECT_EQ(completions, 3);
}

TEST_F(SceneObjectPoolTest, OperationsCompleteWithTheirOwnCopies) {
    Loader.HoldLoads();
    auto* first = Pool::CreateAllocateAsyncOperation("Spark", false, 100);
    auto* second = Pool::CreateAllocateAsyncOperation("Spark", true, 200);
    // An operation that is destroyed before the load ends gets no copy, so it adds nothing to the
    // count checked below.
    Pool::CreateAllocateAsyncOperation("Spark", true, 300)->Destroy(true);
    EXPECT_FALSE(first->IsDone());

    Loader.CompleteLoads();
    ASSERT_TRUE(first->IsDone() && second->IsDone());
    EXPECT_FALSE(first->GetSceneObject()->IsActive());
    EXPECT_TRUE(second->GetSceneObject()->IsActive());
    // With true the operation frees its copy; with false the copy stays with the caller. That
    // leaves one of the two in use.
    first->Destroy(true);
    second->Destroy(false);
    EXPECT_EQ(Pool::GetCountInUsing("Spark"), 1);
    EXPECT_TRUE(Pool::CreateAllocateAsyncOperation("Spark", true, 0)->IsDone());
    // Later operations join the running load, so only the number of the first one reaches the
    // loader.
    EXPECT_THAT(Loader.Calls, ElementsAre("load Spark 100"));
}

TEST_F(SceneObjectPoolTest, AFailedLoadEndsEarlyAndLateWaitersEmptyHanded) {
    Loader.HoldLoads();
    auto* early = Pool::CreateAllocateAsyncOperation("Broken", true, 0);
    auto& placeholder = AllocatePlaceholder("Broken");
    // A failed load must leave the placeholder silent, so any call here is a failure.
    placeholder.OnCompleted += [](PooledSceneObjectAsyncLoader&) { ADD_FAILURE(); };
    Loader.CompleteLoads();

    // The first operation waited through the failure and the second starts after it; both are done
    // and empty, so nobody waits forever.
    for (auto* operation : {early, Pool::CreateAllocateAsyncOperation("Broken", true, 0)}) {
        EXPECT_TRUE(operation->IsDone());
        EXPECT_EQ(operation->GetSceneObject(), nullptr);
    }
    EXPECT_EQ(placeholder.GetTransform().GetChildCount(), 0);
    EXPECT_EQ(AllocatePlaceholder("Broken").GetPrefab(), nullptr);
}

TEST_F(SceneObjectPoolTest, CopiesAndPlaceholdersOfOneNameDoNotMix) {
    Loader.HoldLoads();
    SceneObject* placeholder = Pool::AllocateAsync("Spark", nullptr, true);
    Pool::Free(placeholder);
    SceneObject* copy = Allocate("Spark");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, placeholder);

    Pool::Free(copy);
    EXPECT_EQ(Pool::AllocateAsync("Spark", nullptr, true), placeholder);
    // The freed copy is still available here, but a request for a placeholder must make a new one
    // rather than take it.
    EXPECT_NE(Pool::AllocateAsync("Spark", nullptr, true), copy);
}

TEST_F(SceneObjectPoolTest, ClearsAnObjectsOwnTrailsWhenItComesBack) {
    Loader.Add("Comet", R"({"Children": [{"Components": [{"Type": "Engine.TrailRenderer"}]}]})");
    Loader.Add("Rock", R"({"Components": [{"Type": "AppClient.TrailRendererClean"}]})");
    SceneObject* freed = Allocate("Comet");
    SceneObject* flying = Allocate("Comet");
    // One frame gives each trail a point, so there is something to clear.
    Engine::FrameLoop::Instance().Step(0.1f);
    Pool::Free(freed);
    EXPECT_THAT(freed->GetComponentInChildren<Engine::TrailRenderer>()->GetPoints(), IsEmpty());
    EXPECT_EQ(flying->GetComponentInChildren<Engine::TrailRenderer>()->GetPoints().size(), 1u);
    // "Rock" has the component but no trail to clear, and its copy comes out without the component
    // and without a log line.
    EXPECT_EQ(Allocate("Rock")->GetComponent<TrailRendererClean>(), nullptr);

    SceneObject::Create("bare").AddComponent<TrailRendererClean>().SetEnabled(false);
    EXPECT_THAT(Logged.Take(),
                ElementsAre("Error: TrailRendererClean._renders is not assigned: bare"));
}

struct AutoFreeResourceTest : SceneObjectPoolTest {
    /// Its wait is three logic frames.
    AutoFreeResource& AllocateEffect() {
        Loader.Add("Effect", R"({"Components": [
            {"Type": "AppClient.AutoFreeResource", "WaitSeconds": 0.1}]})");
        auto& effect = *Allocate("Effect")->GetComponent<AutoFreeResource>();
        // The pool may hand back an object that still has the handler of an earlier call, which
        // would count one return twice.
        effect.onFree.Clear();
        effect.onFree += [this](AutoFreeResource&) { ++Returns; };
        return effect;
    }

    static void RunLogicFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // Time moves before the timers run, so each update sees the new frame.
            LogicTime::AddInterval();
            LogicTimerManager::Instance().Update();
        }
    }

    int Returns = 0;
};

TEST_F(AutoFreeResourceTest, ReturnsItsObjectOnceAfterTheLatestWait) {
    AutoFreeResource& effect = AllocateEffect();
    RunLogicFrames(2);
    // `Init` starts the wait again. Four frames after the allocation, past the original three,
    // nothing has been returned; two frames later the new wait has run out.
    effect.Init("Effect");
    RunLogicFrames(2);
    EXPECT_EQ(Returns, 0);
    RunLogicFrames(2);
    EXPECT_EQ(Pool::GetCountInUsing("Effect"), 0);

    // The object is already back, so this free does nothing. The next one goes straight to the
    // pool, which ends the wait without counting as a return.
    effect.Free(false);
    Pool::Free(&AllocateEffect().GetSceneObject());
    // The pool holds just this object, so the next allocation uses the short wait, and ten frames
    // bring no return from it.
    effect.WaitSeconds = 0.0004f;
    AllocateEffect();
    RunLogicFrames(10);
    EXPECT_EQ(Returns, 1);
    EXPECT_THAT(Logged.Take(), IsEmpty());
}

TEST_F(AutoFreeResourceTest, DelaysTheReturnUnlessToldNotTo) {
    Pool::Init(10, 0, false);
    for (const bool noDelay : {true, false}) {
        AutoFreeResource& effect = AllocateEffect();
        effect.DelayFreeSeconds = 2;
        effect.Free(noDelay);
        // Without a delay the object is back at once. With one it is due 2000 milliseconds after
        // its own `Free`, so it is still out at 1999 and returns with the last millisecond below.
        UpdateAfter(1999);
        EXPECT_EQ(Pool::GetCountInUsing("Effect"), noDelay ? 0 : 1);
    }
    UpdateAfter(1);
    EXPECT_EQ(Pool::GetCountInUsing("Effect"), 0);
}

TEST_F(AutoFreeResourceTest, IsKnownToTheManagerWhileItExists) {
    struct Register : IAutoFreeResourceManager {
        void Start() override { Calls += "start "; }
        void Stop() override { Calls += "stop"; }
        void Add(AutoFreeResource&) override { Calls += "add "; }
        void Remove(AutoFreeResource&) override { Calls += "remove "; }

        std::string Calls;
    };
    const auto manager = std::make_shared<Register>();
    AutoFreeResourceManager::Instance().Start(manager);

    Engine::Destroy(AllocateEffect().GetSceneObject());
    // Five frames outlast the wait of three, so a timer that survived its object would show up in
    // `Returns`.
    RunLogicFrames(5);
    AutoFreeResourceManager::Instance().Stop();
    EXPECT_EQ(manager->Calls, "start add remove stop");
    EXPECT_EQ(Returns, 0);
}

} // namespace
} // namespace Wallkeep::AppClient
