/*
 * Checks the order in which the scheduler runs its operations and where one update stops. Each
 * operation started through the fixture succeeds in its first update and appends its letter to
 * `Order`, so that string is the record the tests compare. The fixture holds a reference to the
 * scheduler's one instance, and `Scheduler.Update()` drives all runs.
 */
#include "platform/bundles/async_operation.h"

#include <functional>

#include "base/exception.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::Bundles {
namespace {

struct SchedulerTest : ProcessTest {
    /// Succeeds in its first update, and then runs its action.
    struct Operation : AsyncOperation {
        Operation(std::function<void()> action, std::uint32_t priority)
            : AsyncOperation(priority), Action(std::move(action)) {}

        void DoUpdate() override {
            Succeed();
            Action();
        }

        std::function<void()> Action;
    };

    std::shared_ptr<Operation> Start(
        char name, std::uint32_t priority, std::function<void()> then = [] {}) {
        const auto operation = std::make_shared<Operation>(
            [=, this] {
                Order += name;
                then();
            },
            priority);
        Scheduler.StartOperation(operation);
        return operation;
    }

    OperationScheduler& Scheduler = OperationScheduler::Instance();
    std::string Order;
};

TEST_F(SchedulerTest, RunsByPriorityThenAgeWhateverAnOperationDoes) {
    EngineLogRecorder log;
    const auto aborted = Start('x', 0);
    // 'e' has the highest priority but is started while the update runs, so it waits for the next
    // one: "abcd" first, then "abcde".
    Start('c', 0, [&] { Start('e', 9); });
    // The letter is added before the throw, so 'a' still counts as run. The exception becomes the
    // one log entry and does not keep 'b' from running.
    Start('a', 5, [] { throw Exception("failure"); });
    Start('d', 0);
    // 'x' is older, but 'b' runs first because 5 outranks 0, so the abort comes in time and no 'x'
    // appears.
    Start('b', 5, [&] { aborted->Abort(); });
    Scheduler.Update();
    EXPECT_EQ(Order, "abcd");
    EXPECT_EQ(log.Take().size(), 1u);
    Scheduler.Update();
    EXPECT_EQ(Order, "abcde");
}

TEST_F(SchedulerTest, AnUpdateEndsWithItsTimeSlice) {
    auto& clock = ManualClock::Install();
    Scheduler.MaxTimeSlice = TimeSpan::FromMilliseconds(10);
    Start('a', 0);
    // Uses up the whole slice of 10 ms inside 'b', so 'c' is still waiting when the update
    // returns.
    Start('b', 0, [&] { clock.Advance(*Scheduler.MaxTimeSlice); });
    const auto left = Start('c', 0);
    Scheduler.Update();
    EXPECT_EQ(Order, "ab");
    Scheduler.DestroyAll();
    EXPECT_EQ(left->GetStatus(), EOperationStatus::Failed);
}

} // namespace
} // namespace Wallkeep::Bundles
