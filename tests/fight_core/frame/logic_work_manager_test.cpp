/*
 * Runs batches of scripted work through the work manager and checks which items complete, and in
 * what order. Add makes an item and queues it; RunBatch updates the manager and hands back the ids
 * that completed. An update executes the queued items, possibly on several workers, then completes
 * them one by one in the order they were added. The batch is empty afterwards, so an item has to
 * be added again to run again.
 */
#include "fight_core/frame/logic_work_manager.h"

#include <atomic>
#include <deque>
#include <numeric>

#include "fight_core/entities/target_tracker.h"
#include "tests/support/fight/frame_loop_test.h"

namespace Wallkeep::AppCore {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Execute may run on a worker, so what it touches must be safe to share between threads. Completed
// has to be set before the item completes, as OnComplete writes through it.
struct ScriptedWork : ILogicWork {
    std::string_view GetName() const override { return "ScriptedWork"; }
    void OnExecute() override {
        // The request comes before Execute so that a test can have an item ask to be skipped and
        // then fail.
        if (Skips) {
            SkipCompletion();
        }
        Execute();
    }
    void OnComplete() override {
        // The id is noted before Complete runs, so a completion that throws still appears in the
        // list.
        Completed->push_back(Id);
        Complete();
    }

    int Id = 0;
    bool Skips = false;
    std::vector<int>* Completed = nullptr;
    std::function<void()> Execute = [] {};
    std::function<void()> Complete = [] {};
};

struct LogicWorkManagerTest : FrameLoopTest {
    /// Its id is the number of those made before it.
    ScriptedWork& Add(const IPoolableObject* owner = nullptr) {
        ScriptedWork& work = Works.emplace_back();
        work.Id = static_cast<int>(Works.size()) - 1;
        work.Completed = &Completed;
        EXPECT_TRUE(Batch.AddWork(work, owner));
        return work;
    }

    std::vector<int> RunBatch() {
        Batch.Update();
        return std::exchange(Completed, {});
    }

    LogicWorkManager& Batch = LogicWorkManager::Instance();
    // A deque keeps its elements in place as it grows, so the references given out by Add and held
    // by the manager stay valid.
    std::deque<ScriptedWork> Works;
    std::vector<int> Completed;
};

TEST_F(LogicWorkManagerTest, EveryItemExecutesBeforeAllCompleteInOrderOnAnyNumberOfWorkers) {
    constexpr int Count = 500;
    std::atomic<int> executed = 0;
    for (int i = 0; i < Count; ++i) {
        Add().Execute = [&] { ++executed; };
    }
    // The first completion must already see all 500 executions. The exchange also sets the counter
    // back to 0 for the next of the eight batches.
    Works.front().Complete = [&] { EXPECT_EQ(executed.exchange(0), Count); };
    std::vector<int> inOrder(Count);
    std::iota(inOrder.begin(), inOrder.end(), 0);

    for (const int workerCount : {1, 2, 8, 0}) {
        Batch.Start(workerCount);
        for (const bool focus : {false, true}) {
            for (ScriptedWork& work : Works) {
                // In the first round the items are still queued from Add, so these calls are
                // refused; from then on they fill the emptied batch.
                Batch.AddWork(work);
            }
            App.OnFocusChanged(App, focus);
            EXPECT_EQ(RunBatch(), inOrder) << workerCount << " workers";
        }
    }
}

TEST_F(LogicWorkManagerTest, AnItemIsInTheBatchOnceAndNotChangedWhileItRuns) {
    ScriptedWork& first = Add();
    ScriptedWork& removed = Add();
    ScriptedWork& last = Add();
    ScriptedWork outsider;
    // This runs while the completion of first is still to come, and even then first cannot be
    // taken out.
    last.Complete = [&] { EXPECT_FALSE(Batch.AddWork(outsider) || Batch.RemoveWork(first)); };

    EXPECT_FALSE(Batch.AddWork(first));
    EXPECT_FALSE(Batch.RemoveWork(outsider));
    EXPECT_TRUE(Batch.RemoveWork(removed));
    EXPECT_FALSE(Batch.RemoveWork(removed));
    EXPECT_TRUE(Batch.RemoveWork(first));
    // Adding again puts the item at the end: 0, 1, 2 becomes 2, 0 once 1 is gone.
    EXPECT_TRUE(Batch.AddWork(first));

    EXPECT_THAT(RunBatch(), ElementsAre(2, 0));
    EXPECT_THAT(RunBatch(), ElementsAre());
}

TEST_F(LogicWorkManagerTest, ABatchHoldsOnlyWhatWasAddedSinceTheLastRan) {
    ScriptedWork& first = Add();
    Add();
    ScriptedWork& last = Add();
    EXPECT_THAT(RunBatch(), ElementsAre(0, 1, 2));

    EXPECT_TRUE(Batch.AddWork(first));
    EXPECT_FALSE(Batch.RemoveWork(last));
    EXPECT_TRUE(Batch.AddWork(last));

    EXPECT_THAT(RunBatch(), ElementsAre(0, 2));
    EXPECT_THAT(RunBatch(), ElementsAre());
}

TEST_F(LogicWorkManagerTest, AWorkWhoseOwnerAnEarlierCompletionDestroyedDoesNothing) {
    TargetTracker* owner = FixedTargetTracker::Create({});
    Add().Complete = [&] {
        owner->Destroy();
        // The new tracker takes over the address of the destroyed owner. The manager must
        // therefore tell one life of a pooled object from the next, or item 1 would complete for a
        // stranger.
        EXPECT_EQ(FixedTargetTracker::Create({}), owner);
    };
    Add(owner);
    Add(FixedTargetTracker::Create({}));

    EXPECT_THAT(RunBatch(), ElementsAre(0, 2));
}

TEST_F(LogicWorkManagerTest, AFailedExecutionIsLoggedAndAFailedCompletionDropsTheBatch) {
    Batch.Start(4);
    Add().Execute = [] { throw InvalidOperationException("in the search"); };
    Add().Complete = [] { throw InvalidOperationException("in the hit"); };
    Add();

    EXPECT_THROW(Batch.Update(), InvalidOperationException);
    Add();

    // The first update did not go through RunBatch, so its ids are still in the list: 0 completed
    // although its execution failed, 1 threw after it was noted, 2 was dropped, and 3 comes from
    // the new batch.
    EXPECT_THAT(RunBatch(), ElementsAre(0, 1, 3));
    EXPECT_THAT(GetErrors(), Contains(HasSubstr("in the search")));
}

TEST_F(LogicWorkManagerTest, AnItemThatFoundNothingToCompleteIsPassedOverForThatFrameAlone) {
    for (int i = 0; i < 40; ++i) {
        Add().Skips = i % 3 == 0;
    }
    Works[30].Execute = [] { throw InvalidOperationException("after asking to be passed over"); };
    std::vector<int> completing;
    for (const ScriptedWork& work : Works) {
        // Of the 14 items that ask to be skipped, 30 also throws. A failed execution completes all
        // the same, so 27 of the 40 are expected.
        if (!work.Skips || work.Id == 30) {
            completing.push_back(work.Id);
        }
    }

    for (const int workerCount : {1, 8}) {
        Batch.Start(workerCount);
        for (ScriptedWork& work : Works) {
            Batch.AddWork(work);
        }
        EXPECT_EQ(RunBatch(), completing) << workerCount << " workers";
    }
    for (ScriptedWork& work : Works) {
        work.Skips = false;
        Batch.AddWork(work);
    }
    // The earlier requests have no effect on this batch, and all 40 complete.
    EXPECT_EQ(RunBatch().size(), Works.size());
}

TEST_F(LogicWorkManagerTest, OnlyAnEmptyBatchRunsWithoutAStart) {
    Add();
    // Stopping discards the queued item, so the update below has nothing to run and needs no
    // workers.
    Batch.Stop();
    App.OnFocusChanged(App, true);
    EXPECT_THAT(RunBatch(), ElementsAre());

    ScriptedWork& first = Add();
    ScriptedWork& second = Add();
    Batch.RemoveWork(first);
    Batch.RemoveWork(second);
    EXPECT_THAT(RunBatch(), ElementsAre());

    Add();
    EXPECT_THROW(Batch.Update(), NullReferenceException);
}

} // namespace
} // namespace Wallkeep::AppCore
