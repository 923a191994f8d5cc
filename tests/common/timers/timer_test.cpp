/*
 * Checks that logic, engine and generic timers keep one contract, then what is particular to each.
 * Pass advances all their clocks one simulated millisecond at a time on the test thread, and a
 * bound handler records the elapsed time of each tick, so expectations can name the very
 * millisecond. Timers are rented from a shared pool, and some tests confirm that a rented object
 * carries nothing over from its previous life.
 */
#include <cstdint>
#include <limits>

#include "common/messaging/message_looper.h"
#include "common/pools/object_pool.h"
#include "common/timers/generic_timer.h"
#include "common/timers/logic_time.h"
#include "common/timers/logic_timer.h"
#include "common/timers/timer_factory.h"
#include "platform/engine/frame_loop.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Drives the clocks of the logic, engine and generic timers together, by hand.
class TimerTest : public CommonTest {
public:
    void NoteTick() { Ticks.push_back(Elapsed); }

protected:
    void Pass(int milliseconds) {
        for (int i = 0; i < milliseconds; ++i) {
            // Elapsed rises before the managers run, so a handler records the millisecond that is
            // just ending. Logic time moves only on whole frames.
            if (++Elapsed % LogicTime::Interval == 0) {
                LogicTime::AddInterval();
                LogicTimerManager::Instance().Update();
            }
            Clock.AdvanceMilliseconds(1);
            Generic.Update();
            Engine::FrameLoop::Instance().Step(0.001f);
        }
    }

    OwnedTimer Make(TimerType type, std::int64_t interval, bool asyncTick = true) {
        OwnedTimer timer = CreateTimer(type, "Probe", asyncTick);
        timer->SetInterval(interval);
        timer->OnTick += Bind<&TimerTest::NoteTick>(this);
        return timer;
    }

    ManualClock& Clock = ManualClock::Install();
    GenericTimerManager& Generic = GenericTimerManager::Instance();
    int Elapsed = 0;
    std::vector<int> Ticks;
};

/// 330 ms is a whole number of ticks for every kind.
class TimerContract : public TimerTest, public testing::WithParamInterface<TimerType> {
protected:
    OwnedTimer Timer = Make(GetParam(), 330);
};

INSTANTIATE_TEST_SUITE_P(Kinds, TimerContract,
                         testing::Values(TimerType::Logic, TimerType::Engine, TimerType::Generic));

TEST_P(TimerContract, TicksWhileActiveAndReportsItsTimes) {
    Timer->Start();
    Pass(330 + 99);
    // Starting an active timer changes nothing: the elapsed time stays 99, and 330 - 99 = 231
    // remain.
    Timer->Start();
    EXPECT_EQ(Timer->GetElapsedTime(), 99);
    EXPECT_EQ(Timer->GetRemainingTime(), 231);

    // The tick already due at 660 keeps its time; the new interval counts from there, giving 660 +
    // 660 = 1320.
    Timer->SetInterval(660);
    Pass(1000);
    Timer->Stop();
    Pass(1000);
    EXPECT_THAT(Ticks, ElementsAre(330, 660, 1320));
    EXPECT_EQ(Timer->GetElapsedTime(), 0);
    EXPECT_EQ(Timer->GetRemainingTime(), 0);
}

TEST_P(TimerContract, RaisesItsEventsInOrder) {
    std::string events;
    Timer->OnStart += [&] { events += "start "; };
    Timer->OnTick += [&] { events += "tick "; };
    Timer->OnStop += [&] { events += "stop "; };
    Timer->Restart();
    Timer->SetImmediately(true);
    Timer->Restart();
    // An equal binding finds and removes the handler, so only the immediate tick at 0 was
    // recorded.
    Timer->OnTick -= Bind<&TimerTest::NoteTick>(this);
    Pass(330);
    Timer.Reset();
    EXPECT_EQ(events, "start stop start tick tick stop ");
    EXPECT_THAT(Ticks, ElementsAre(0));
}

TEST_P(TimerContract, AHandlerMayFailRestartOrStop) {
    Timer->OnTick += [&](ITimer& timer) {
        if (Ticks.size() == 1) {
            throw Exception("jammed");
        }
        // NoteTick was added first, so the size already counts this tick. The failure at 330
        // leaves the timer running, the tick at 660 restarts it for 660, and the tick at 1320
        // stops it.
        Ticks.size() == 2 ? timer.Restart(660) : timer.Stop();
    };
    Timer->Start();
    Pass(3000);
    EXPECT_THAT(Ticks, ElementsAre(330, 660, 1320));
    EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("jammed")));
}

TEST_P(TimerContract, AHandlerMayReplaceItsOwnTimer) {
    Timer->OnTick += [&] {
        // The handler goes on running after its timer is destroyed, so its captures must last
        // until it returns.
        Timer.Reset();
        Timer = Make(GetParam(), 660);
        Timer->Start();
    };
    Timer->Start();
    Pass(1700);
    EXPECT_THAT(Ticks, ElementsAre(330, 990, 1650));
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 1);
}

TEST_P(TimerContract, AnInvalidIntervalLeavesItActiveAndSilent) {
    Timer->SetImmediately(true);
    Timer->Restart(0);
    Pass(100);
    EXPECT_TRUE(Timer.IsActive());
    EXPECT_THAT(Ticks, IsEmpty());
    // Indexed by the enum's value, so the order must match TimerType.
    const std::string kinds[] = {"System", "Engine", "Logic", "Generic"};
    EXPECT_THAT(GetErrors(), ElementsAre(kinds[ToUnderlying(GetParam())] +
                                         "Timer timer's interval is invalid."));
}

TEST_P(TimerContract, TheNextLifeStartsClean) {
    Timer->SetImmediately(true);
    Timer->Start();
    // This handler must be gone in the next life, or the restart below fails the test.
    Timer->OnStart += [] { ADD_FAILURE(); };
    ITimer* const first = Timer.Get();
    first->Destroy();
    EXPECT_FALSE(Timer);

    Timer = CreateTimer(GetParam(), "Next", true);
    ASSERT_EQ(Timer.Get(), first);
    EXPECT_EQ(Timer->GetName(), "Next");
    EXPECT_EQ(Timer->GetInterval(), 0);
    EXPECT_FALSE(Timer->IsActive() || Timer->GetImmediately());
    Timer->Restart(330);
    Pass(700);
    EXPECT_THAT(Ticks, ElementsAre(0));
}

TEST_P(TimerContract, AHolderMayOutliveThePool) {
    Timer->Start();
    ObjectPool::Instance().Clean();
    EXPECT_FALSE(Timer);
    Pass(400);
    EXPECT_THAT(Ticks, IsEmpty());

    Timer = Make(GetParam(), 330);
    Timer->Start();
    ResetProcessState();
    // The holder itself is destroyed later still, with the fixture, and must not reach for its old
    // timer then.
    EXPECT_FALSE(Timer);
}

TEST_F(TimerTest, AHolderDestroysItsTimerWhenDroppedOrOverwritten) {
    {
        OwnedTimer timer = StartLogicTimer("First", 33, Bind<&TimerTest::NoteTick>(this));
        // Overwriting destroys the first timer before it ticks at 33; the tick at 66 is the
        // second's.
        timer = StartLogicTimer("Second", 66, Bind<&TimerTest::NoteTick>(this));
        const OwnedTimer moved = std::move(timer);
        moved->OnStop += [] { ADD_FAILURE(); };
        EXPECT_THROW(timer->Start(), NullReferenceException);
        Pass(66);
    }
    Pass(200);
    EXPECT_THAT(Ticks, ElementsAre(66));
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 0);
}

TEST_F(TimerTest, ALogicTimerCountsWholeFrames) {
    LogicTime::SetNow(5000);
    const OwnedTimer timer = StartLogicTimer("Probe", 1000, Bind<&TimerTest::NoteTick>(this));
    Pass(990);
    // An interval of 1000 holds thirty whole frames of 33 ms, so the tick comes at 990. The next
    // round begins at 5000 + 990 and is reported to end 1000 later, at 6990.
    EXPECT_THAT(Ticks, ElementsAre(990));
    EXPECT_EQ(timer->GetBeginTime(), 5990);
    EXPECT_EQ(timer->GetEndTime(), 6990);
    EXPECT_EQ(LogicTime::NowSeconds(), 5.99f);
}

TEST_F(TimerTest, APositiveTimeBelowAMillisecondTicksInEveryFrame) {
    EXPECT_EQ(IntervalOfPositiveSeconds(0.5f), 500);
    // Rounded down, 0.4 ms would be 0, an interval that a logic timer refuses, so it is raised to
    // 1.
    EXPECT_EQ(IntervalOfPositiveSeconds(0.0004f), 1);
    // Past the range of milliseconds it takes the largest, which no run waits out.
    EXPECT_EQ(IntervalOfPositiveSeconds(1e18f), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(IntervalOfPositiveSeconds(std::numeric_limits<float>::infinity()),
              std::numeric_limits<std::int64_t>::max());
    const OwnedTimer timer = StartLogicTimer("Probe", IntervalOfPositiveSeconds(0.0004f),
                                             Bind<&TimerTest::NoteTick>(this));
    Pass(99);
    EXPECT_THAT(Ticks, ElementsAre(33, 66, 99));
}

TEST_F(TimerTest, AnEngineTimerFollowsTheTimeScaleAndTicksOncePerFrame) {
    const OwnedTimer timer = Make(TimerType::Engine, 100);
    timer->Start();
    Engine::FrameLoop::Instance().SetTimeScale(0.5f);
    Pass(250);
    // At half speed 100 ms take 200 steps, and adding up floats may shift that by one.
    EXPECT_THAT(Ticks, ElementsAre(testing::AnyOf(199, 200)));

    timer->SetInterval(0);
    Engine::FrameLoop::Instance().Step(10.0f);
    EXPECT_EQ(Ticks.size(), 2u);
}

TEST_F(TimerTest, AQueuedTickReachesNeitherAStoppedTimerNorTheNextRenter) {
    OwnedTimer timer = Make(TimerType::Generic, 10, false);
    const auto drain = [&] {
        MessageLooper::Instance().RunOnce();
        return std::exchange(Ticks, {}).size();
    };
    timer->Start();
    Pass(20);
    EXPECT_THAT(Ticks, IsEmpty());
    EXPECT_EQ(drain(), 2u);

    Pass(10);
    timer->Stop();
    // Stopping discards the tick that was already queued.
    EXPECT_EQ(drain(), 0u);

    timer->Start();
    Pass(10);
    const ITimer* first = timer.Get();
    timer.Reset();
    timer = Make(TimerType::Generic, 10, false);
    ASSERT_EQ(timer.Get(), first);
    timer->Start();
    EXPECT_EQ(drain(), 0u);
}

TEST_F(TimerTest, TheGenericWheelCatchesUpOneTickPerPassAndWaitsOutAClockSetBack) {
    const OwnedTimer timer = Make(TimerType::Generic, 10);
    timer->Start();
    Clock.AdvanceMilliseconds(30);
    // Ticks for 10, 20 and 30 are overdue together, and each update raises one of them.
    Pass(5);
    EXPECT_THAT(Ticks, ElementsAre(1, 2, 3));

    // Counted from the timer's start, the clock falls from 35 to -65 and needs 105 steps to reach
    // the next end time, 40; the tick is therefore recorded at 5 + 105 = 110.
    Clock.SetUtcNow(Clock.GetUtcNow() - TimeSpan::FromMilliseconds(100));
    Pass(105);
    EXPECT_THAT(Ticks, ElementsAre(1, 2, 3, 110));
}

} // namespace
} // namespace Wallkeep
