/*
 * Exercises timers whose ticks come from real threads: where handlers run, and what happens when
 * timers are destroyed, restarted or reloaded while a tick is in progress. Handlers report by
 * entering a shared gate, and the test thread blocks until enough entries have been counted, so no
 * test relies on sleeping. Later tests drive a priority queue manager by a settable time, either
 * on its own thread or by calling Update by hand.
 */
#include <atomic>
#include <latch>
#include <thread>

#include "common/messaging/message_looper.h"
#include "common/pools/object_pool.h"
#include "common/timers/generic_timer.h"
#include "common/timers/priority_queue_timer.h"
#include "common/timers/timer_factory.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Shared with the handlers, which may still be running when a test ends.
struct Gate {
    void Enter() {
        ++Entered;
        Entered.notify_all();
    }

    void WaitForEntries(int count) const {
        // The wait returns once the count differs from the value last seen, which may still be too
        // low, so the loop reads it again. An entry made between the read and the wait is not
        // missed.
        for (int seen = Entered; seen < count; seen = Entered) {
            Entered.wait(seen);
        }
    }

    std::atomic<int> Entered = 0;
    // Opens once for good: after count_down, later ticks pass without blocking.
    std::latch Open{1};
};

class ThreadedTimerTest : public CommonTest {
protected:
    ThreadedTimerTest() { GenericTimerManager::Instance().Start(); }

    /// Each of its ticks waits at the gate.
    OwnedTimer StartBlockingTimer(TimerType type) {
        OwnedTimer timer = CreateTimer(type, "Blocking", true);
        timer->OnTick += [gate = TheGate] {
            gate->Enter();
            gate->Open.wait();
        };
        timer->Restart(1);
        return timer;
    }

    static void WaitUntilThePoolHasEverythingBack() {
        // A timer that never comes back makes this spin for ever rather than fail.
        while (ObjectPool::Instance().GetUsedObjectCount() != 0) {
            std::this_thread::yield();
        }
    }

    std::shared_ptr<Gate> TheGate = std::make_shared<Gate>();
};

class ThreadedKind : public ThreadedTimerTest, public testing::WithParamInterface<TimerType> {};

INSTANTIATE_TEST_SUITE_P(Kinds, ThreadedKind,
                         testing::Values(TimerType::System, TimerType::Generic));

TEST_P(ThreadedKind, TicksOnTheDrainingThreadUnlessAskedOtherwise) {
    const auto mainThread = std::this_thread::get_id();
    OwnedTimer timer = CreateTimer(GetParam());
    int ticks = 0;
    timer->OnTick += [&] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        if (++ticks == 3) {
            timer.Reset();
            MessageLooper::Instance().Exit();
        }
    };
    timer->Restart(1);
    MessageLooper::Instance().Run();
    // Drains what was queued before the timer was destroyed; none of it may raise a fourth tick.
    MessageLooper::Instance().RunOnce();
    EXPECT_EQ(ticks, 3);
}

TEST_P(ThreadedKind, DestroyingNeitherWaitsForARunningTickNorLendsItsTimerAgain) {
    OwnedTimer timer = StartBlockingTimer(GetParam());
    TheGate->WaitForEntries(1);
    const ITimer* busy = timer.Get();
    timer.Reset();
    // The handler is still inside the destroyed timer, so the pool must hand out another object.
    EXPECT_NE(CreateTimer(GetParam()).Get(), busy);
    TheGate->Open.count_down();
    WaitUntilThePoolHasEverythingBack();
}

TEST_P(ThreadedKind, HandlersAndOtherThreadsMayMakeAndDestroyTimersAtOnce) {
    constexpr int Rounds = 30;
    const auto churn = [&] {
        for (int round = 0; round < Rounds; ++round) {
            const auto gate = std::make_shared<Gate>();
            OwnedTimer timer = CreateTimer(GetParam(), "Churn", true);
            timer->OnTick += [gate, type = GetParam()](ITimer& self) {
                gate->Enter();
                CreateTimer(type)->Restart(1);
                self.Restart(1);
            };
            timer->Restart(1);
            // Even rounds wait for 0 entries and drop the timer at once, perhaps before its first
            // tick; odd rounds wait until a handler has been entered.
            gate->WaitForEntries(round % 2);
        }
    };
    {
        const std::jthread threads[] = {std::jthread(churn), std::jthread(churn),
                                        std::jthread(churn)};
    }
    WaitUntilThePoolHasEverythingBack();
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_P(ThreadedKind, ATimerMayDestroyItselfOnItsOwnThread) {
    OwnedTimer timer = CreateTimer(GetParam(), "Once", true);
    // System ticks may overlap, and only one of them may touch the holder.
    timer->OnTick += [&timer, gate = TheGate, once = std::make_shared<std::atomic_flag>()] {
        if (!once->test_and_set()) {
            timer.Reset();
            // Entering after the reset lets the test thread read the holder without a race.
            gate->Enter();
        }
    };
    timer->Restart(1);
    TheGate->WaitForEntries(1);
    EXPECT_FALSE(timer);
    WaitUntilThePoolHasEverythingBack();
}

TEST_F(ThreadedTimerTest, ReloadingReplacesAThreadThatIsStuck) {
    const OwnedTimer stuck = StartBlockingTimer(TimerType::Generic);
    TheGate->WaitForEntries(1);
    GenericTimerManager::Instance().ReloadThread();
    const OwnedTimer next = StartBlockingTimer(TimerType::Generic);
    // The first handler still blocks its thread, so a second entry shows that a new thread is
    // ticking.
    TheGate->WaitForEntries(2);
    TheGate->Open.count_down();
    GenericTimerManager::Instance().Stop();
}

TEST_F(ThreadedTimerTest, SlowSystemTicksOverlapAndTheirFailuresAreDropped) {
    const OwnedTimer timer = StartBlockingTimer(TimerType::System);
    timer->OnTick += [] { throw Exception("jammed"); };
    // No handler can leave while the gate is shut, so three entries mean three ticks at once.
    TheGate->WaitForEntries(3);
    TheGate->Open.count_down();
    TheGate->WaitForEntries(40);
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(ThreadedTimerTest, ASystemTimerHasANameAndAValidIntervalThatAppliesAtOnce) {
    const OwnedTimer timer = CreateTimer(TimerType::System, "", true);
    EXPECT_THAT(timer->GetName(), testing::MatchesRegex("SystemTimer-[0-9]+"));
    ObjectPool::Instance().DumpLeaks();
    EXPECT_THAT(GetWarnings(), Contains("Name = " + timer->GetName()));
    EXPECT_THROW(timer->SetInterval(0), ArgumentException);
    EXPECT_EQ(timer->GetInterval(), 100);

    timer->OnTick += [gate = TheGate] { gate->Enter(); };
    // This wait would not end within any run, so the tick below shows that the new interval cuts
    // it short.
    timer->Restart(INT64_MAX);
    timer->SetInterval(1);
    TheGate->WaitForEntries(1);
}

struct QueuedTimer : PriorityQueueTimer {
    void NotifyTick() override { RaiseTick(); }
};

struct QueueManager : PriorityQueueTimerManager {
    // The thread calls Now and reads Time, so it must end before this class's part of the object
    // is destroyed.
    ~QueueManager() override { StopThreads(); }

    std::int64_t Now() const override { return Time; }

    std::atomic<std::int64_t> Time = 0;
};

TEST_F(ThreadedTimerTest, APriorityQueueManagerTicksByEndTimeThenStartAndDestroysOnStop) {
    QueueManager manager;
    std::vector<std::string> order;
    std::vector<OwnedTimer> timers;
    for (const auto& [name, interval] :
         {std::pair("late", 30), {"first", 10}, {"second", 10}, {"never", 31}}) {
        ITimer& timer =
            *timers.emplace_back(*ObjectPool::Instance().Rent<QueuedTimer>(manager, name));
        timer.OnTick += [&](ITimer& self) {
            order.push_back(self.GetName());
            TheGate->Enter();
        };
        timer.Restart(interval);
    }
    manager.Start();
    manager.ReloadThread();
    // End times are 30, 10, 10 and 31, so three timers fall due together: the two that end at 10
    // go in start order, and "never" stays 1 ms short.
    manager.Time = 30;
    TheGate->WaitForEntries(3);
    // The handlers fill `order` on the manager's thread, so that thread must stop before the
    // vector is read.
    manager.StopThreads();
    EXPECT_THAT(order, ElementsAre("first", "second", "late"));

    manager.Stop();
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 0);
}

TEST_F(ThreadedTimerTest, APriorityQueueTimerWhoseIntervalBecomesZeroTicksOncePerMillisecond) {
    QueueManager manager;
    int ticks = 0;
    const OwnedTimer timer(*ObjectPool::Instance().Rent<QueuedTimer>(manager, "zero"));
    timer->OnTick += [&] { ++ticks; };
    timer->Restart(10);
    timer->SetInterval(0);
    manager.Time = 10;
    manager.Update();
    // Time still reads 10, so the second update adds no tick.
    manager.Update();
    EXPECT_EQ(ticks, 1);
    manager.Time = 11;
    manager.Update();
    EXPECT_EQ(ticks, 2);
}

struct PostingTimer : PriorityQueueTimer {
    void NotifyTick() override { PostTick(); }
};

TEST_F(ThreadedTimerTest, ATickPostedBeforeItsTimerWasDestroyedReachesNoLaterRenter) {
    QueueManager manager;
    std::vector<std::string> ticks;
    const auto rent = [&](const char* name) {
        OwnedTimer timer(*ObjectPool::Instance().Rent<PostingTimer>(manager, name));
        timer->OnTick += [&](ITimer& self) { ticks.push_back(self.GetName()); };
        timer->Restart(10);
        return timer;
    };
    OwnedTimer timer = rent("first");
    const ITimer* first = timer.Get();
    manager.Time = 10;
    manager.Update();
    timer.Reset();
    timer = rent("second");
    // Unless the same object is rented again, the queued tick could not be mistaken for one of the
    // second timer's.
    ASSERT_EQ(timer.Get(), first);
    MessageLooper::Instance().RunOnce();
    EXPECT_THAT(ticks, IsEmpty());

    // The second timer started at 10 with an interval of 10, so it is due at 20.
    manager.Time = 20;
    manager.Update();
    MessageLooper::Instance().RunOnce();
    EXPECT_THAT(ticks, ElementsAre("second"));
}

} // namespace
} // namespace Wallkeep
