/*
 * Checks in which order a shared manager steps its coroutines, and what is left after they end,
 * fail or are destroyed. Start hands the manager a routine that appends its letter in each step;
 * Pass runs the manager once, returns the letters and clears them, so each expectation sees one
 * pass alone.
 */
#include "common/timers/logic_coroutine.h"

#include <functional>

#include "common/pools/object_pool.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

class LogicCoroutineTest : public CommonTest {
protected:
    /// Notes its letter in each step, after `action`.
    Handle<ILogicCoroutine> Start(
        char letter, int yields, std::function<void()> action = [] {}) {
        return Manager.StartCoroutine(Routine(letter, yields, std::move(action)));
    }

    std::string Pass() {
        Manager.RunOnce();
        return std::exchange(_steps, {});
    }

    LogicCoroutineManager& Manager = LogicCoroutineManager::Instance();

private:
    // Parameters are taken by value because the frame must keep them across suspensions, after
    // Start has returned.
    LogicRoutine Routine(char letter, int yields, std::function<void()> action) {
        while (true) {
            action();
            _steps += letter;
            if (yields-- == 0) {
                co_return;
            }
            co_yield NextLogicFrame{};
        }
    }

    std::string _steps;
};

TEST_F(LogicCoroutineTest, StepsInStartOrderUntilEachEnds) {
    const auto first = Start('a', 1);
    // The routine started inside b's step joins the end of the same pass, hence "abcd". One yield
    // means two steps, so a and d end in the second pass.
    Start('b', 0, [&] { Start('d', 1); });
    Start('c', 2);
    EXPECT_EQ(Pass(), "abcd");
    EXPECT_EQ(Pass(), "acd");
    EXPECT_FALSE(first);
    EXPECT_EQ(Pass(), "c");
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 0);
}

TEST_F(LogicCoroutineTest, AStepMayDestroyItselfAndOthersAndStartTheirSuccessor) {
    for (const int yields : {0, 5}) {
        Handle<ILogicCoroutine> self;
        Handle<ILogicCoroutine> victim;
        self = Start('a', yields, [&] {
            self->Destroy();
            victim->Destroy();
            Start('c', 1);
        });
        victim = Start('b', 5);
        EXPECT_EQ(Pass(), "ac");
        EXPECT_EQ(Pass(), "c");
        EXPECT_EQ(Pass(), "");
    }
}

TEST_F(LogicCoroutineTest, AFailureEndsThePassAndTheRoutine) {
    Start('a', 5, [] { throw Exception("jammed"); });
    Start('b', 5);
    // The throw leaves the pass before b has its turn, so b first steps in the next pass and is
    // the one object still in use.
    EXPECT_THROW(Pass(), Exception);
    EXPECT_EQ(Pass(), "b");
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 1);
}

TEST_F(LogicCoroutineTest, StopDropsEveryRoutineWhereItStands) {
    const auto captured = std::make_shared<int>();
    Start('a', 5, [captured] {});
    Pass();
    Manager.Stop();
    EXPECT_EQ(captured.use_count(), 1);
    Start('b', 0);
    EXPECT_EQ(Pass(), "b");
}

} // namespace
} // namespace Wallkeep
