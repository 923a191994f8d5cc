#include "base/process_state.h"

#include "tests/support/base/process_test.h"

namespace Wallkeep {
namespace {

std::vector<std::string> steps;

struct Lower {
    ~Lower() { steps.push_back("destroy lower"); }
    void StopThreads() { steps.push_back("stop lower"); }
};

struct Upper {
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

} // namespace
} // namespace Wallkeep
