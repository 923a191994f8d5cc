/*
 * Checks how pooled objects are lent, taken back, cleared and disposed of, with handles that go
 * empty once their object is returned. Pets report each hook through a callback, which lets a test
 * record the hooks, throw from one or call back into the pool. Identity is checked by comparing
 * pointers, so the order in which a test returns objects decides what the next Rent must give. The
 * tests work on one pool instance, so their exact counts need a start with nothing out.
 */
#include "common/pools/object_pool.h"

#include <functional>
#include <thread>

#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using testing::ElementsAre;

struct INamed {
    virtual ~INamed() = default;
    virtual void DoInit(std::string name) = 0;

    std::string Name;
};

/// Reports each hook to `OnHook`. The pooled base is not the first, so casts have to adjust.
struct Pet : INamed, IPoolableObject {
    using Hook = std::function<void(std::string_view)>;

    // The arguments of Rent choose the overload: none gives "unnamed", a text becomes the name and
    // a callable becomes the hook.
    void DoInit() { DoInit("unnamed"); }
    void DoInit(std::string name) override { Name = std::move(name); }
    void DoInit(Hook onHook) {
        // The hook is stored before it is called, so a test can see, or fail, the init step
        // itself.
        OnHook = std::move(onHook);
        OnHook("init");
    }
    void DoAfterInit() override { OnHook("after"); }
    void DoBeforeDestroy() override { OnHook("before"); }
    void DoDestroy() override { OnHook("destroy"); }
    void Dump() override { OnHook("dump"); }
    void Dispose() override { OnHook("dispose"); }

    Hook OnHook = [](std::string_view) {};
};

// The using-declaration keeps the other overloads visible. The override alone would hide them, and
// Rent<Cat>() needs the one without arguments.
struct Cat : Pet {
    using Pet::DoInit;
    void DoInit(std::string name) override { Pet::DoInit("cat " + name); }
};

struct Stone : IPoolableObject {};

struct ObjectPoolTest : CommonTest {
    Pet* RentTraced(std::string failingHook = "") {
        return Pool.Rent<Pet>([this, failingHook](std::string_view hook) {
            // The hook is recorded before the throw, so Hooks also shows the one that failed.
            Hooks.emplace_back(hook);
            if (hook == failingHook) {
                throw Exception("hook");
            }
        });
    }

    ObjectPool& Pool = ObjectPool::Instance();
    std::vector<std::string> Hooks;
};

TEST_F(ObjectPoolTest, ReusesTheOldestFreeObjectOfTheClassAndResetsNothing) {
    Pet* first = Pool.Rent<Pet>("first");
    Pet* second = Pool.Rent<Pet>("second");
    Pool.Return(second);
    Pool.Return(first);
    // Still "second" while free: the name changes only when the next Rent runs DoInit.
    EXPECT_EQ(second->Name, "second");
    EXPECT_EQ(Pool.Rent<Pet>(), second);
    EXPECT_EQ(second->Name, "unnamed");
    EXPECT_EQ(Pool.Rent<Pet>(), first);
    EXPECT_EQ(Pool.GetUsedObjectCount(), 2);
}

TEST_F(ObjectPoolTest, RunsTheHooksOnceAndIgnoresWhatIsNotOut) {
    Pet* pet = RentTraced();
    Pet foreign;
    // With the same callback, a hook run on the foreign pet would show up in Hooks.
    foreign.OnHook = pet->OnHook;
    Pool.Return(pet);
    Pool.Return(pet);
    Pool.Return(&foreign);
    EXPECT_THROW(Pool.Return(nullptr), ArgumentNullException);
    EXPECT_THAT(Hooks, ElementsAre("init", "after", "before", "destroy"));
    // One free object, so the second return did not queue the pet again and the foreign one was
    // not taken in.
    EXPECT_EQ(Pool.ClearFreeObjects(), 1);
}

TEST_F(ObjectPoolTest, RentsByARunTimeClass) {
    INamed* cat = Pool.Rent<INamed>(PoolClass::Of<Cat>(), "Tom");
    EXPECT_EQ(cat->Name, "cat Tom");
    Pool.Return(static_cast<Cat*>(cat));
    // A free Cat is not lent for Pet, although it derives from Pet: objects are matched by their
    // exact class.
    EXPECT_NE(Pool.Rent<Pet>(), cat);
    EXPECT_EQ(Pool.Rent<Cat>(), cat);

    EXPECT_THROW(Pool.Rent<Pet>(PoolClass::Of<Stone>()), InvalidCastException);
    EXPECT_EQ(Pool.GetUsedObjectCount(), 2);
    EXPECT_EQ(Pool.ClearFreeObjects(), 0);
}

TEST_F(ObjectPoolTest, AFailedInitLeaksAndAFailedReturnDoesNot) {
    EXPECT_THROW(RentTraced("init"), Exception);
    Pet* pet = RentTraced("before");
    const Handle handle = pet;
    EXPECT_THROW(Pool.Return(pet), Exception);
    EXPECT_THAT(Hooks, ElementsAre("init", "init", "after", "before"));
    EXPECT_FALSE(handle);
    // The one still counted is the object whose init threw. The pet whose return threw is free
    // again, as the next Rent shows.
    EXPECT_EQ(Pool.GetUsedObjectCount(), 1);
    EXPECT_EQ(Pool.Rent<Pet>(), pet);
}

TEST_F(ObjectPoolTest, ADestroyHookMayUseThePoolAndItsOwnHandle) {
    Pet* parent = Pool.Rent<Pet>();
    Pet* child = Pool.Rent<Pet>();
    const Handle handle = parent;
    parent->OnHook = [&](std::string_view hook) {
        if (hook == "destroy") {
            EXPECT_EQ(handle.Get(), parent);
            // The parent is already on its way back, so this nested return is ignored. The child's
            // return completes inside the hook, which puts it ahead of the parent in the queue.
            Pool.Return(parent);
            Pool.Return(child);
        }
    };
    Pool.Return(parent);
    EXPECT_EQ(Pool.Rent<Pet>(), child);
    EXPECT_EQ(Pool.Rent<Pet>(), parent);
    EXPECT_EQ(Pool.GetUsedObjectCount(), 2);
}

TEST_F(ObjectPoolTest, AHandleNamesOneLife) {
    Pet* pet = Pool.Rent<Pet>("Rex");
    const Handle<Pet> first = pet;
    const Handle<INamed> byInterface = static_cast<INamed*>(pet);
    EXPECT_EQ(byInterface->Name, "Rex");
    EXPECT_TRUE(byInterface == Handle<INamed>(first));

    Pool.Return(pet);
    const Handle<Pet> whileFree = pet;
    ASSERT_EQ(Pool.Rent<Pet>(), pet);
    const Handle<Pet> second = pet;
    // A handle taken while the object was free stays empty after the object is lent again, just
    // like one from an earlier life.
    EXPECT_TRUE(first == nullptr && !byInterface && !whileFree);
    EXPECT_THROW(*first, NullReferenceException);
    EXPECT_EQ(second.Get(), pet);
    EXPECT_TRUE(first != second);

    Pool.Return(pet);
    Pool.ClearFreeObjects();
    const Handle<Pet> successor = Pool.Rent<Pet>();
    // The old handles must stay empty even if the new object is placed at the address of the
    // cleared one.
    EXPECT_TRUE(!first && !second && successor);
}

TEST_F(ObjectPoolTest, AHoldKeepsBackWhatItsOwnThreadReturns) {
    Stone* first = Pool.Rent<Stone>();
    Stone* second = Pool.Rent<Stone>();
    Stone* elsewhere = Pool.Rent<Stone>();
    {
        const ObjectPool::ReuseHold frame;
        const Handle handle = second;
        {
            const ObjectPool::ReuseHold nested;
            Pool.Return(second);
        }
        // The end of the nested hold does not release second, since the outer one is still open.
        // Its handle is empty all the same.
        EXPECT_FALSE(handle);
        Pool.Return(first);
        std::thread([&] { Pool.Return(elsewhere); }).join();
        // Returned by a thread without a hold, so it can be lent at once.
        EXPECT_EQ(Pool.Rent<Stone>(), elsewhere);
        EXPECT_THAT(Pool.Rent<Stone>(), testing::Not(testing::AnyOf(first, second)));
        EXPECT_EQ(Pool.ClearFreeObjects(), 0);
    }
    // When the outer hold ends, the objects become free in the order they were returned: second,
    // then first.
    EXPECT_EQ(Pool.Rent<Stone>(), second);
    EXPECT_EQ(Pool.Rent<Stone>(), first);
}

TEST_F(ObjectPoolTest, DumpsWhatIsOutByClass) {
    RentTraced();
    Pool.Rent<Stone>();
    Pool.Rent<Pet>();
    Pool.Return(Pool.Rent<Cat>());
    Pool.DumpLeaks();
    // Three objects are dumped, but only the first pet writes to Hooks. The returned Cat appears
    // in neither list.
    EXPECT_THAT(Hooks, ElementsAre("init", "after", "dump"));
    EXPECT_THAT(GetWarnings(), ElementsAre("ObjectPool Leaks Type: Pet, UsedObjects: 2",
                                           "ObjectPool Leaks Type: Stone, UsedObjects: 1"));
}

TEST_F(ObjectPoolTest, CleanDisposesOfEverythingWithoutDestroyHooks) {
    Pet* out = RentTraced();
    const Handle handle = out;
    Pool.Return(RentTraced());
    Hooks.clear();
    Pool.Clean();
    Pool.Return(out);
    EXPECT_THAT(Hooks, ElementsAre("dispose", "dispose"));
    EXPECT_FALSE(handle);
    EXPECT_EQ(Pool.GetUsedObjectCount(), 0);
    EXPECT_NE(Pool.Rent<Pet>(), out);
}

TEST_F(ObjectPoolTest, NeverLendsOneObjectToTwoThreads) {
    std::vector<std::jthread> threads;
    for (const char* name : {"a", "b", "c", "d"}) {
        threads.emplace_back([this, name] {
            for (int i = 0; i < 2000; ++i) {
                Pet* pet = Pool.Rent<Pet>(name);
                // Each thread uses its own name, so a pet lent to two threads at once could show
                // the wrong one here.
                ASSERT_EQ(pet->Name, name);
                Pool.Return(pet);
            }
        });
    }
    threads.clear();
    EXPECT_EQ(Pool.GetUsedObjectCount(), 0);
    // Clearing the vector has joined the threads. Each held one pet at a time, so four pets are
    // enough.
    EXPECT_LE(Pool.ClearFreeObjects(), 4);
}

} // namespace
} // namespace Wallkeep
