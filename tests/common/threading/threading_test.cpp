/*
 * Checks the worker pool, the task scheduler and the signalling helpers for lost work, lost
 * signals and deadlocks. Latches, promises and joins force most of the critical orders, so the
 * tests do not depend on sleeping. Where a race is the point, the test repeats it and accepts
 * either outcome as long as the state stays consistent.
 */
#include <deque>
#include <future>
#include <latch>
#include <ranges>

#include "common/threading/async_auto_reset_event.h"
#include "common/threading/concurrent_invoker.h"
#include "common/threading/dedicated_thread_task_scheduler.h"
#include "common/threading/task_extensions.h"
#include "common/threading/work.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using TaskExtensions::WithCancellation;
using testing::Each;
using testing::HasSubstr;
using ThreadingTest = CommonTest;

TEST_F(ThreadingTest, ForEachRunsEveryBodyOnceAndLogsAFailure) {
    std::vector<int> counts(500);
    {
        Work work(4);
        work.ForEach(std::vector<int>(), [](int) { FAIL(); });
        // The counters are plain integers, so the result holds only if ForEach returns after all
        // its bodies have finished. Twenty rounds and the run below add up to 21.
        for (int round = 0; round < 20; ++round) {
            work.ForEach(counts, [](int& count) { ++count; });
        }
        work.ForEach(std::views::iota(0, 500), [&](int index) {
            ++counts[index];
            // The counter is raised before the throw, so index 7 also reaches 21. The exception
            // does not reach the caller and appears once in the error log.
            if (index == 7) {
                throw IOException("seventh");
            }
        });
        EXPECT_THAT(counts, Each(21));
        work.Dispose();
        EXPECT_THROW(work.ForEach(counts, [](int) {}), ObjectDisposedException);
    }
    EXPECT_THAT(GetErrors(), testing::Contains(HasSubstr("seventh")).Times(1));
}

TEST_F(ThreadingTest, ForEachWaitsForItsBodiesWhenTheWalkFails) {
    constexpr int Count = 200;
    std::latch walkFailed(1);
    // Fails only after 200 items have been handed out. Since every body waits for that moment,
    // ForEach must queue them all without waiting for one to finish.
    const auto failAtTheEnd = [&](int index) {
        if (index == Count) {
            walkFailed.count_down();
            throw IOException("walk");
        }
        return index;
    };
    std::atomic<int> finished = 0;
    const auto body = [&](int) {
        walkFailed.wait();
        ++finished;
    };
    Work work(2);
    EXPECT_THROW(
        work.ForEach(std::views::iota(0, Count + 1) | std::views::transform(failAtTheEnd), body),
        IOException);
    // The exception may leave ForEach only after the queued bodies are done, since they refer to
    // local variables of this test.
    EXPECT_EQ(finished, Count);
}

TEST_F(ThreadingTest, ShutdownWakesBlockedWorkAndRunsNothingMore) {
    std::latch started(1);
    std::atomic<int> laterRuns = 0;
    {
        SimpleThreadPool pool(1);
        pool.QueueWorkItem([&, token = pool.GetShutdownToken()] {
            started.count_down();
            // Nothing is ever put into this queue, so only the shutdown token can end the wait.
            BlockingQueue<int>().Take(token);
        });
        pool.QueueWorkItem([&] { ++laterRuns; });
        // Without this wait the shutdown could come before the first item has started, and the
        // queue would then hold three items instead of two.
        started.wait();
        pool.Shutdown();
        pool.QueueWorkItem([&] { ++laterRuns; });
        EXPECT_EQ(pool.GetQueuedCount(), 2u);
    }
    EXPECT_EQ(laterRuns, 0);
}

TEST_F(ThreadingTest, AScheduledTaskKeepsItsFailureAndMayDestroyTheScheduler) {
    auto scheduler = std::make_unique<DedicatedThreadTaskScheduler>(1);
    std::promise<void> queued;
    // Shared, because the worker may still be inside set_value when the test has its answer and
    // ends.
    const auto ranOn = std::make_shared<std::promise<std::thread::id>>();
    const Task<> failing = scheduler->QueueTask([] { throw IOException("no"); });
    const auto shutDown = [&, ranOn] {
        // Holds the worker back until QueueTask has returned, since the scheduler must not be
        // destroyed while the test thread is still using it.
        queued.get_future().wait();
        scheduler->Shutdown();
        // Destroys the scheduler on its own worker thread, where a plain join would wait for
        // itself.
        scheduler.reset();
        ranOn->set_value(std::this_thread::get_id());
    };
    scheduler->QueueTask(shutDown).Forget();
    queued.set_value();
    EXPECT_NE(ranOn->get_future().get(), std::this_thread::get_id());
    // The failed task keeps its exception even though its scheduler is gone.
    EXPECT_THROW(failing.GetResult(), IOException);
}

TEST(ConcurrentInvoker, CountsAcceptedCallsWhicheverActionMakesThem) {
    using Invoker = ConcurrentInvoker<bool, int>;
    std::vector<Invoker::Completion> completions;
    const Invoker::Action keep = [&](auto completion) { completions.push_back(completion); };
    std::vector<int> reports;
    const auto report = [&](bool, int tag) { reports.push_back(tag); };

    // Without any actions there is no report at all.
    Invoker::Invoke(nullptr, report, {});
    // Three accepted calls are needed, one for each action, but it does not matter who makes them.
    // Tags 1, 3 and 4 count and 2 is rejected, so the report carries 4, and 5 comes too late for a
    // second one.
    Invoker::Invoke([](bool counts, int) { return counts; }, report, {keep, keep, keep});
    completions[0](true, 1);
    completions[1](false, 2);
    completions[0](true, 3);
    completions[1](true, 4);
    completions[2](true, 5);
    EXPECT_EQ(reports, std::vector{4});
}

TEST(ConcurrentInvoker, CompletionsMayComeFromOtherThreadsOneAfterAnother) {
    using Invoker = ConcurrentInvoker<>;
    // Each thread joins the one before, so the completions never overlap.
    std::deque<std::thread> reporters;
    // Adding to the end of a deque leaves its existing elements in place, so the pointer to the
    // previous thread stays valid.
    const Invoker::Action report = [&](auto completion) {
        reporters.emplace_back([completion = std::move(completion),
                                previous = reporters.empty() ? nullptr : &reporters.back()] {
            if (previous) {
                previous->join();
            }
            completion();
        });
    };
    std::promise<std::thread::id> allCompleted;
    Invoker::Invoke(nullptr, [&] { allCompleted.set_value(std::this_thread::get_id()); },
                    {report, report, report});
    const std::thread::id last = reporters.back().get_id();
    EXPECT_EQ(allCompleted.get_future().get(), last);
    // Each earlier thread has been joined by its successor, so only the last one is left to join.
    reporters.back().join();
}

TEST(AsyncAutoResetEvent, EachSignalLetsTheOldestLiveWaitThrough) {
    AsyncAutoResetEvent event;
    event.Set();
    // Two signals without a waiter count as one. Otherwise the second would complete the wait that
    // is to be cancelled below.
    event.Set();
    EXPECT_TRUE(event.WaitAsync().GetResult());

    CancellationTokenSource source;
    const Task<bool> cancelled = event.WaitAsync(source.GetToken());
    const Task<bool> older = event.WaitAsync();
    const Task<bool> newer = event.WaitAsync();
    source.Cancel();
    // The cancelled wait is first in line but must not use up the signal, which goes to the older
    // of the two live ones.
    event.Set();
    EXPECT_EQ(cancelled.GetStatus(), TaskStatus::Canceled);
    EXPECT_TRUE(older.GetResult());
    EXPECT_FALSE(newer.IsCompleted());
}

TEST(AsyncAutoResetEvent, ASignalIsNotLostToACancellationThatRacesIt) {
    for (int round = 0; round < 200; ++round) {
        AsyncAutoResetEvent event;
        CancellationTokenSource source;
        const Task<bool> wait = event.WaitAsync(source.GetToken());
        std::thread canceller([&] { source.Cancel(); });
        event.Set();
        canceller.join();
        // Exactly one side gets the signal: if the first wait was cancelled, the signal must still
        // be there for a new wait, and otherwise the new wait must stay pending.
        ASSERT_EQ(event.WaitAsync().IsCompleted(), wait.GetStatus() == TaskStatus::Canceled);
    }
}

TEST(WithCancellation, EndsWithWhicheverComesFirst) {
    CancellationTokenSource source;
    const CancellationToken token = source.GetToken();
    EXPECT_THROW(WithCancellation(TaskFromException(IOException("no")), token).GetResult(),
                 IOException);
    // A task with a result wraps its failure in an AggregateException, while one without a result
    // throws the original.
    EXPECT_THROW(WithCancellation(TaskFromException<int>(IOException("no")), token).GetResult(),
                 AggregateException);

    const TaskCompletionSource<int> slow;
    const Task<int> overtaken = WithCancellation(slow.GetTask(), token);
    const Task<> endless = WithCancellation(TaskCompletionSource<>().GetTask(), token);
    source.Cancel();
    // The late result no longer changes the task that was cancelled before it.
    slow.TrySetResult(1);
    EXPECT_EQ(overtaken.GetStatus(), TaskStatus::Canceled);
    EXPECT_EQ(endless.GetStatus(), TaskStatus::Canceled);
    // The inner task is already complete here, so its result wins even over a cancelled token.
    EXPECT_EQ(WithCancellation(slow.GetTask(), token).GetResult(), 1);
}

} // namespace
} // namespace Wallkeep
