/*
 * Checks clocks and counters that work in real seconds without waiting for them. The fixture
 * replaces the timer factory, so timers requested as system timers are driven by the frame loop,
 * and PassSeconds moves the manual clock and the loop together, one second per step.
 */
#include "common/timers/count_down.h"
#include "common/timers/engine_timer.h"
#include "common/timers/flow_control.h"
#include "common/timers/timer_factory.h"
#include "common/timers/unix_timestamp.h"
#include "common/timers/watch_dog.h"
#include "platform/engine/frame_loop.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using testing::ElementsAre;

/// Stands in for the system timers, so that no test waits for real seconds.
struct SteppedTimerFactory : ITimerFactory {
    OwnedTimer Create(TimerType type, std::string_view name, bool asyncTick) override {
        // Users of the factory must ask for a system timer with queued ticks; anything else fails
        // the test.
        EXPECT_EQ(type, TimerType::System);
        EXPECT_FALSE(asyncTick);
        return EngineTimerManager::Instance().AddTimer(name);
    }
};

class WallClockTest : public CommonTest {
protected:
    WallClockTest() { TimerFactory::SetInstance(std::make_unique<SteppedTimerFactory>()); }

    void PassSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // Raised first, so that a handler running in this step reads the current second.
            ++Second;
            Clock.AdvanceMilliseconds(1000);
            Engine::FrameLoop::Instance().Step(1.0f);
        }
    }

    ManualClock& Clock = ManualClock::Install();
    int Second = 0;
};

TEST_F(WallClockTest, ACountDownReportsEachSecondAndStopsItself) {
    CountDown countDown;
    std::string events;
    countDown.OnStart += [&](CountDown&) { events += "start "; };
    countDown.OnChanged += [&](CountDown& self) { events += Format("{0} ", self.GetSeconds()); };
    countDown.OnCompleted += [&](CountDown&) { events += "done "; };
    countDown.OnStop += [&](CountDown&) { events += "stop "; };
    countDown.TotalSeconds = 3;
    countDown.Start();
    PassSeconds(1);
    countDown.Start();
    countDown.Restart();
    PassSeconds(5);
    // Start on a running count has no effect, while Restart stops it and begins again from 3.
    EXPECT_EQ(std::exchange(events, {}), "start 3 2 stop start 3 2 1 0 done stop ");
    EXPECT_FALSE(countDown.IsRuning());

    countDown.TotalSeconds = 0;
    countDown.Start();
    PassSeconds(2);
    EXPECT_EQ(events, "start 0 ");
    EXPECT_TRUE(countDown.IsRuning());
}

TEST_F(WallClockTest, AWatchDogBarksOnlyWhenLeftAlone) {
    WatchDog dog;
    std::vector<int> timeouts;
    dog.OnTimeout += [&](WatchDog&) { timeouts.push_back(Second); };
    dog.Start(5);
    PassSeconds(4);
    dog.Reset();
    PassSeconds(13);
    dog.Stop();
    PassSeconds(10);
    // A bark comes in the sixth second of silence: reset at 4, the dog barks at 10 and again at
    // 16. The stop at 17 ends it.
    EXPECT_THAT(timeouts, ElementsAre(10, 16));
    EXPECT_TRUE(dog.IsTimeout());
}

TEST_F(WallClockTest, AnOverloadIsReportedByTheFirstAdditionAfterItsWindow) {
    FlowControl flow(10, 1);
    std::vector<int> reports;
    flow.OnOverload += [&](FlowControl& self) { reports.push_back(self.GetValue()); };
    flow.Add(9);
    EXPECT_FALSE(flow.IsOverloaded());
    PassSeconds(1);
    // One second exactly still belongs to the window, so the value becomes 9 + 1 = 10 and reaches
    // the limit.
    flow.Add(1);
    EXPECT_TRUE(flow.IsOverloaded());
    flow.Add(2);

    Clock.AdvanceMilliseconds(1);
    // One millisecond past the window, this addition reports the old total, 12, and starts anew
    // with 3.
    flow.Add(3);
    EXPECT_FALSE(flow.IsOverloaded());
    Clock.SetUtcNow(Clock.GetUtcNow() - TimeSpan::FromSeconds(1));
    // With the clock set back, the addition is ignored.
    flow.Add(50);
    EXPECT_EQ(flow.GetValue(), 3);

    PassSeconds(5);
    flow.Add(10);
    flow.Reset();
    PassSeconds(5);
    flow.Add(1);
    EXPECT_THAT(reports, ElementsAre(12));
}

TEST_F(WallClockTest, UnixTimeIgnoresTheKindAndStopsAtTheEpoch) {
    constexpr std::int64_t Noon = 1'704'110'400;
    Clock.AdvanceMilliseconds(999);
    EXPECT_EQ(UnixTimestamp::Now(), Noon);
    EXPECT_EQ(UnixTimestamp::NowInMilliseconds(), Noon * 1000 + 999);
    // The local time is eight hours ahead and is counted as it stands, without conversion.
    EXPECT_EQ(UnixTimestamp::FromDateTime(DateTime::Now()), Noon + 8 * 3600);
    EXPECT_EQ(UnixTimestamp::FromDateTime(DateTime(1969, 12, 31)), 0);
    EXPECT_EQ(UnixTimestamp::ToDateTime(Noon), DateTime(2024, 1, 1, 12));
    EXPECT_EQ(UnixTimestamp::ToLocalDateTime(Noon), DateTime(2024, 1, 1, 20));
}

} // namespace
} // namespace Wallkeep
