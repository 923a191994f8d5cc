/*
 * Checks how the run's clock turns fight frames of 33 ms into elapsed time, second ticks and the
 * end of its limit. The clock under test is the fixture's own, initialised with a limit in
 * seconds, resumed, and then driven by stepping the fight.
 */
#include "roguelike/game_logic/game_time_clock.h"

#include <cstdint>
#include <limits>

#include "tests/support/run/run_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

class GameTimeClockTest : public RunTest {
protected:
    // A started fight is needed because its frames are what moves the clock.
    GameTimeClockTest() {
        CreateRun();
        GetFight().Start();
    }

    // The clock is a member and outlives the run that the base class takes down, so it is cleared
    // first.
    void TearDown() override {
        Clock.Clear();
        RunTest::TearDown();
    }

    GameTimeClock Clock;
};

TEST_F(GameTimeClockTest, StopsOnTheFirstTickThatReachesTheLimit) {
    std::vector<std::string> heard;
    Clock.OnSecondTick += [&](GameTimeClock&, std::int64_t from, std::int64_t to) {
        heard.push_back(Format("{0} to {1}", from, to));
    };
    Clock.OnTimeOver += [&](GameTimeClock&) { heard.push_back("over"); };
    Clock.Init(2);
    Clock.Resume();
    Step(60);
    // 60 * 33 = 1980 ms, 20 short of the limit. Frame 61 brings 2013, where the clock stops; the
    // remaining time is cut off at 0 and does not become -13.
    EXPECT_EQ(Clock.GetRemainingMsec(), 20);
    Step(10);
    EXPECT_THAT(heard, testing::ElementsAre("0 to 1", "1 to 2", "over"));
    EXPECT_EQ(Clock.GetElapsedMsecs(), 2013);
    EXPECT_EQ(Clock.GetRemainingMsec(), 0);

    // A reset restarts the elapsed time but not the total: 2013 + 33 = 2046.
    Clock.Reset(10);
    Clock.Resume();
    Step();
    EXPECT_EQ(Clock.GetElapsedMsecs(), 33);
    EXPECT_EQ(Clock.GetNow(), 2046);
    EXPECT_EQ(Clock.GetAllElapsedMsecs(), 2046);
}

TEST_F(GameTimeClockTest, CountsOnlyWhileItRuns) {
    std::vector<std::int64_t> ticks;
    Clock.OnTick += [&](GameTimeClock&, std::int64_t delta) { ticks.push_back(delta); };
    Clock.Pause();
    // Before Init a pause does nothing, while a resume throws.
    EXPECT_THROW(Clock.Resume(), NullReferenceException);

    Clock.Init(60);
    Step(3);
    Clock.Resume();
    Step();
    Clock.Pause();
    Step(100);
    Clock.AdvanceTime(500);
    Clock.Resume();
    Step();
    EXPECT_THAT(ticks, testing::ElementsAre(33, 33));
    // 33 + 500 + 33: the manual advance counts even during a pause, but raises no tick.
    EXPECT_EQ(Clock.GetNow(), 566);
}

// In 32 bits these limits came out as a few seconds or below zero.
TEST_F(GameTimeClockTest, ALimitOfManySecondsIsNotReachedInAFewFrames) {
    // 4294968 * 1000 exceeds 2^32 by 704, so a wrapped limit would be over within the 3300 ms
    // stepped here.
    for (const int seconds : {4294968, std::numeric_limits<int>::max()}) {
        Clock.Init(seconds);
        EXPECT_EQ(Clock.GetTotalMsec(), std::int64_t{seconds} * 1000);
        Clock.Reset(seconds);
        EXPECT_EQ(Clock.GetTotalMsec(), std::int64_t{seconds} * 1000);
        Clock.Resume();
        Step(100);
        EXPECT_FALSE(Clock.TimeIsOver()) << seconds;
        Clock.Pause();
    }
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
