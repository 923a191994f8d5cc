/*
 * Checks in which tick and in what order two designs of timing wheel complete their tasks. Add
 * passes each delay along as the task's state, and Advance returns pairs of tick and delay, so one
 * comparison covers timing, order and rounding. A wheel must be set before either is called.
 */
#include <functional>
#include <latch>
#include <list>
#include <thread>

#include "common/timers/wheel_v1.h"
#include "common/timers/wheel_v2.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using namespace TimingWheels;
using testing::ElementsAre;
using testing::HasSubstr;

class TimingWheelTest : public CommonTest {
protected:
    /// The tick in which a task completed, and its delay.
    using Completion = std::pair<int, std::int64_t>;

    ITimedTask& Add(std::int64_t delay, std::function<void()> action = {}) {
        // The delegate holds the job's address, and callbacks may add more jobs, so the container
        // must be one that does not move its elements.
        Job& job = _jobs.emplace_back(Job{this, std::move(action)});
        return Wheel->AddTask(delay, Bind<&Job::Run>(&job), delay);
    }

    /// Ticks are counted from 1 in each call.
    std::vector<Completion> Advance(int ticks) {
        for (_tick = 1; _tick <= ticks; ++_tick) {
            Wheel->AdvanceTick();
        }
        return std::exchange(_completions, {});
    }

    std::unique_ptr<ITimingWheel> Wheel;

private:
    struct Job {
        void Run(ITimedTask& task) const {
            // Noted before the action, which may throw.
            Test->_completions.emplace_back(Test->_tick, task.State);
            if (Action) {
                Action();
            }
        }

        TimingWheelTest* Test;
        std::function<void()> Action;
    };

    std::list<Job> _jobs;
    std::vector<Completion> _completions;
    int _tick = 0;
};

TEST_F(TimingWheelTest, V2CompletesCascadedTasksAroundTheSlotsOwn) {
    Wheel = std::make_unique<WheelV2::TimingWheel>(33, 7);
    for (const int delay : {4257, 4240, 4224, 1000, 33, 0, -5}) {
        Add(delay);
    }
    EXPECT_EQ(Advance(100), (std::vector<Completion>{{1, 33}, {1, 0}, {1, -5}, {30, 1000}}));
    // At 33 ms a tick, 4224 and 4240 fall in tick 128, which is 28 after the first 100. This later
    // task joins them there and completes between the two.
    Add(28 * 33);
    EXPECT_EQ(Advance(500),
              (std::vector<Completion>{{28, 4224}, {28, 28 * 33}, {28, 4240}, {29, 4257}}));
}

TEST_F(TimingWheelTest, V2RoundsEveryDelayDownFromEveryPhaseThroughFourLayers) {
    for (int phase = 0; phase < 70; ++phase) {
        Wheel = std::make_unique<WheelV2::TimingWheel>(3, 2);
        Advance(phase);
        for (int delay = 3; delay < 900; ++delay) {
            Add(delay);
        }
        const auto completions = Advance(300);
        ASSERT_EQ(completions.size(), 897u);
        for (const auto& [tick, delay] : completions) {
            // Rounding down puts 899 in tick 299, so 300 ticks complete all 897 tasks whatever the
            // phase.
            ASSERT_EQ(tick, delay / 3) << "phase " << phase;
        }
    }
}

TEST_F(TimingWheelTest, V1AppliesTheOneTickMinimumAgainOnTheWayDown) {
    Wheel = std::make_unique<WheelV1::SafeTimingWheel>(10, 100);
    for (const int delay : {250'020, 1015, 1005, 1000, 0}) {
        Add(delay);
    }
    EXPECT_EQ(Advance(50), (std::vector<Completion>{{1, 0}}));
    Add(500);
    Add(1006);
    // The task of 1005 has 5 ms left when it comes down a layer at tick 100; that is raised to a
    // whole tick, so it ends at 101, or 51 here. The task of 1006, added at 500 ms, still has 506
    // ms left at that point, which is cut to 50 ticks, so it gains none.
    EXPECT_EQ(Advance(25'000),
              (std::vector<Completion>{
                  {50, 1000}, {50, 500}, {51, 1015}, {51, 1005}, {100, 1006}, {24'952, 250'020}}));
}

TEST_F(TimingWheelTest, CallbacksMayAddDestroyAndFail) {
    std::unique_ptr<ITimingWheel> wheels[] = {std::make_unique<WheelV1::TimingWheel>(10, 5),
                                              std::make_unique<WheelV1::SafeTimingWheel>(10, 5),
                                              std::make_unique<WheelV2::TimingWheel>(10, 2)};
    testing::internal::CaptureStdout();
    for (auto& wheel : wheels) {
        Wheel = std::move(wheel);
        ITimedTask* self = nullptr;
        ITimedTask* victim = nullptr;
        self = &Add(10, [&] {
            // A task that is already running can no longer be destroyed, nor can one be destroyed
            // twice.
            EXPECT_FALSE(self->Destroy());
            EXPECT_TRUE(victim->Destroy());
            EXPECT_FALSE(victim->Destroy());
            // Added during tick 1, this runs in tick 2 and not within the tick under way.
            Add(0);
            throw Exception("jammed");
        });
        victim = &Add(11);
        Add(12);
        Add(INT64_MAX);
        EXPECT_EQ(Advance(99), (std::vector<Completion>{{1, 10}, {1, 12}, {2, 0}}));
    }
    // Of the three wheels, one prints the failure and two log it.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Exception: jammed\n");
    EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("jammed"), HasSubstr("jammed")));
}

TEST_F(TimingWheelTest, ASecondThreadMayAdvanceTheSafeWheelWhileACallbackIsStuck) {
    struct Job {
        void Run(ITimedTask&) const { Action(); }
        std::function<void()> Action;
    };
    WheelV1::SafeTimingWheel wheel(10, 2);
    std::latch entered(1);
    std::latch released(1);
    std::string completed;
    const Job stuck{[&] {
        entered.count_down();
        released.wait();
    }};
    const Job due{[&] { completed += "due "; }};
    const Job later{[&] { completed += "later "; }};
    wheel.AddTask(10, Bind<&Job::Run>(&stuck));
    wheel.AddTask(10, Bind<&Job::Run>(&due));

    std::jthread first([&] { wheel.AdvanceTick(); });
    entered.wait();
    // A lock held across callbacks would hang here, since the stuck callback is released only
    // after this call.
    wheel.AdvanceTick();
    wheel.AddTask(10, Bind<&Job::Run>(&later));
    released.count_down();
    first.join();
    EXPECT_EQ(completed, "due ");
    wheel.AdvanceTick();
    EXPECT_EQ(completed, "due later ");
}

TEST_F(TimingWheelTest, RefusesAnImpossibleShape) {
    using testing::ThrowsMessage;
    EXPECT_THAT([] { WheelV1::TimingWheel(0, 1); },
                ThrowsMessage<ArgumentOutOfRangeException>(HasSubstr("tick")));
    EXPECT_THAT([] { WheelV2::TimingWheel(1, 32); },
                ThrowsMessage<ArgumentOutOfRangeException>(HasSubstr("wheelSize")));
}

} // namespace
} // namespace Wallkeep
