/*
 * Checks when queued calls run and what becomes of them. A test posts or delays calls that note
 * their name and frame number, steps the frame loop and compares Notes. The pool's rented count
 * shows whether the items were given back. The fixture starts the updates first, so a test can
 * queue at once.
 */
#include "fight_core/frame/logic_looper.h"

#include "common/pools/object_pool.h"
#include "common/random/logic_unique_id.h"
#include "fight_core/entities/target_tracker.h"
#include "tests/support/fight/frame_loop_test.h"

namespace Wallkeep::AppCore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LogicLooperTest : FrameLoopTest {
    LogicLooperTest() { Frames.StartUpdate(App); }

    /// Notes "name@frame".
    std::function<void()> Noting(std::string name) {
        return [this, name] { Notes.push_back(Format("{0}@{1}", name, Frames.GetFrameId())); };
    }

    static int GetRentedCount() { return ObjectPool::Instance().GetUsedObjectCount(); }

    LogicLooper& Looper = LogicLooper::Instance();
    std::vector<std::string> Notes;
};

TEST_F(LogicLooperTest, APassRunsWhatItPostsAndAFailureLeavesTheRestQueued) {
    // The inner post lands behind "second", and the same pass still reaches it, so both notes
    // carry frame 1. The null call is passed over.
    Looper.Post([&] { Looper.Post(Noting("nested")); });
    Looper.Post(nullptr);
    Looper.Post(Noting("second"));
    Step();
    Looper.Post([] { throw InvalidOperationException("broken"); });
    Looper.Post(Noting("left"));
    EXPECT_THROW(Step(), InvalidOperationException);
    Step();

    EXPECT_THAT(Notes, ElementsAre("second@1", "nested@1", "left@3"));
}

TEST_F(LogicLooperTest, APostedCallDoesNotReachTheNextLifeOfItsTarget) {
    TargetTracker* ended = FixedTargetTracker::Create({});
    TargetTracker* living = FixedTargetTracker::Create({});
    Looper.Post(*ended, &TargetTracker::Destroy);
    Looper.Post(*living, &TargetTracker::Destroy);
    ended->Destroy();
    const Handle<TargetTracker> nextLife = FixedTargetTracker::Create({});
    // The pool hands out the same object again, so a posted call that held just the pointer would
    // destroy nextLife.
    ASSERT_EQ(nextLife.Get(), ended);

    Step();

    EXPECT_TRUE(nextLife);
    EXPECT_EQ(GetRentedCount(), 1);
}

TEST_F(LogicLooperTest, ADelayIsWholeFramesAndTakesAnId) {
    // A zero delay queues nothing and takes no id, so the next item gets 1.
    EXPECT_EQ(Looper.DelayPost(Noting("none"), 0), nullptr);
    EXPECT_EQ(Looper.DelayPost(Noting("100"), 100)->GetId(), 1);
    EXPECT_EQ(Looper.DelayPost([&] { Looper.Post(Noting("1")); }, 1)->GetId(), 2);
    EXPECT_EQ(LogicUniqueId::NewId(), 3);

    Step(10);

    EXPECT_THAT(Notes, ElementsAre("1@1", "100@3"));
    EXPECT_EQ(GetRentedCount(), 0);
}

TEST_F(LogicLooperTest, AnOwnerCancelsItsItemsEvenFromOneOfThem) {
    LogicLooper::DelayItemOwner owner;
    owner.Add(Looper.DelayPost(Noting("dropped"), 0));
    owner.Add(Looper.DelayPost(
        [&, note = Noting("clearing")] {
            // The item is cancelled while it runs. Its closure must outlive the call, because note
            // is read from it after Clear.
            owner.Clear();
            note();
        },
        33));
    owner.Add(Looper.DelayPost(Noting("cancelled"), 66));
    // This owner is gone at the end of the statement, yet its item still runs in frame 2: dropping
    // an owner does not cancel.
    LogicLooper::DelayItemOwner().Add(Looper.DelayPost(Noting("orphan"), 66));
    Looper.DelayPost([] { throw InvalidOperationException("broken"); }, 33);

    Step(5);

    EXPECT_THAT(Notes, ElementsAre("clearing@1", "orphan@2"));
    EXPECT_EQ(GetRentedCount(), 0);
}

TEST_F(LogicLooperTest, NothingSurvivesTheEndOfABattle) {
    LogicLooper::DelayItemOwner owner;
    owner.Add(Looper.DelayPost(Noting("delayed"), 66));
    // Stopping during the pass discards the posted call behind this one and the delayed item, and
    // the restart below does not revive them.
    Looper.Post([&] { Frames.StopUpdate(); });
    Looper.Post(Noting("posted"));
    Step();
    EXPECT_EQ(GetRentedCount(), 0);

    Frames.StartUpdate(App);
    Step(5);

    EXPECT_THAT(Notes, IsEmpty());
}

} // namespace
} // namespace Wallkeep::AppCore
