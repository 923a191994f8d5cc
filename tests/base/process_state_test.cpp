/*
 * Checks the order in which ResetProcessState takes down process-wide objects, and that it refuses
 * to run while a lease is held. Lower and Upper write each stop and destruction to the shared list
 * of steps, which each test clears before it starts.
 */
#include "base/process_state.h"

#include <optional>

#include "base/exception.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep {
namespace {

std::vector<std::string> steps;

struct Lower {
    ~Lower() { steps.push_back("destroy lower"); }
    void StopThreads() { steps.push_back("stop lower"); }
};

struct Upper {
    // Asking for Lower here makes it exist before Upper is complete, so it has to be destroyed
    // after Upper.
    Upper() { ProcessWide<Lower>::Get(); }
    ~Upper() { steps.push_back("destroy upper"); }
};

using ProcessState = ProcessTest;

TEST_F(ProcessState, StopsEveryThreadThenDestroysDependentsFirst) {
    steps.clear();
    EXPECT_EQ(&ProcessWide<Upper>::Get(), &ProcessWide<Upper>::Get());
    ResetProcessState();
    EXPECT_THAT(steps, testing::ElementsAre("stop lower", "destroy upper", "destroy lower"));
    EXPECT_EQ(ProcessWide<Upper>::TryGet(), nullptr);
}

TEST_F(ProcessState, IsNotResetWhileALeaseIsHeld) {
    steps.clear();
    ProcessWide<Lower>::Get();
    // The optional lets the test end this lease before its scope does.
    std::optional<ProcessStateLease> application(std::in_place, "an application");
    {
        const ProcessStateLease run("a run");
        EXPECT_THAT([] { ResetProcessState(); },
                    testing::ThrowsMessage<InvalidOperationException>(
                        testing::HasSubstr("called while a run is alive")));
    }
    EXPECT_THAT([] { ResetProcessState(); },
                testing::ThrowsMessage<InvalidOperationException>(
                    testing::HasSubstr("called while an application is alive")));
    // A refused reset must leave everything as it was: nothing stopped and nothing destroyed.
    EXPECT_THAT(steps, testing::IsEmpty());
    EXPECT_NE(ProcessWide<Lower>::TryGet(), nullptr);

    application.reset();
    ResetProcessState();
    EXPECT_THAT(steps, testing::ElementsAre("stop lower", "destroy lower"));
}

} // namespace
} // namespace Wallkeep
