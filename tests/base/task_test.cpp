/*
 * Checks coroutine tasks, the sources that finish them, and cancellation tokens. Doubled awaits
 * its input and returns twice the value, so chains of it show when waiters resume, how failures
 * travel and when a suspended coroutine is destroyed. The cancellation tests cover the order of
 * callbacks, failures inside them, and ending a registration while its callback runs.
 */
#include "base/task.h"

#include <latch>
#include <string>
#include <thread>

#include "base/process_state.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep {
namespace {

using TaskTest = ProcessTest;

// The witness is never read. Each suspended coroutine holds its own copy, so the use count tells
// how many coroutines are still alive.
Task<int> Doubled(Task<int> input, [[maybe_unused]] std::shared_ptr<int> witness = nullptr) {
    co_return 2 * co_await input;
}

TEST_F(TaskTest, WaitersResumeInsideTheCallThatFinishesTheirTask) {
    const TaskCompletionSource<int> source;
    const Task<int> twice = Doubled(source.GetTask());
    const Task<int> fourTimes = Doubled(Doubled(source.GetTask()));
    EXPECT_THROW(twice.GetResult(), InvalidOperationException);

    // Both chains resume before this call returns, so the results can be read at once: 5 becomes
    // 10, and 20 through two steps.
    EXPECT_TRUE(source.TrySetResult(5));
    // The first outcome stands, and later attempts return false.
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_EQ(twice.GetResult(), 10);
    EXPECT_EQ(fourTimes.GetResult(), 20);
    EXPECT_EQ(Doubled(TaskFromResult(1)).GetResult(), 2);
    EXPECT_EQ(*TaskFromResult(std::make_unique<int>(3)).GetResult(), 3);
}

TEST_F(TaskTest, OnlyAFailureThatNobodySawIsReported) {
    using Reports = ProcessWide<std::vector<std::string>>;
    SetForgottenFailureHandler([](const std::exception_ptr& failure) {
        Reports::Get().push_back(Describe(failure).Message);
    });
    // GetResult throws the failure to the caller, which counts as having seen it, so the handler
    // must not hear of it.
    EXPECT_THROW(Doubled(TaskFromException<int>(IOException("seen"))).GetResult(), IOException);
    // A cancellation is not reported even though nobody asks for the result.
    EXPECT_EQ(Doubled(TaskFromException<int>(OperationCanceledException())).GetStatus(),
              TaskStatus::Canceled);

    const TaskCompletionSource<int> source;
    // The failure passes through two coroutines but must be reported only once.
    Doubled(Doubled(source.GetTask())).Forget();
    source.TrySetException(std::make_exception_ptr(IOException("forgotten")));
    EXPECT_THAT(Reports::Get(), testing::ElementsAre("forgotten"));
}

TEST_F(TaskTest, ACoroutineThatCanNeverResumeIsDestroyed) {
    const auto witness = std::make_shared<int>();
    std::optional<TaskCompletionSource<int>> source(std::in_place);
    const Task<int> input = source->GetTask();
    const Task<int> chain = Doubled(Doubled(input, witness), witness);
    EXPECT_EQ(witness.use_count(), 3);

    // With the last source gone nothing can finish the input, so both coroutines are destroyed
    // although the chain's task is still held.
    source.reset();
    EXPECT_EQ(witness.use_count(), 1);
    EXPECT_FALSE(chain.IsCompleted());

    // Awaiting an input that already lost its source must not leave a coroutine behind either.
    Doubled(input, witness).Forget();
    EXPECT_EQ(witness.use_count(), 1);
}

TEST_F(TaskTest, AnotherThreadMayFinishATaskWhileItIsBeingAwaited) {
    // Many rounds let the result arrive before, during and after the await.
    for (int round = 0; round < 200; ++round) {
        const TaskCompletionSource<int> source;
        std::thread finisher([source, round] { source.TrySetResult(round); });
        const Task<int> task = Doubled(source.GetTask());
        finisher.join();
        ASSERT_EQ(task.GetResult(), 2 * round);
    }
}

TEST(Cancellation, RunsEachRegisteredCallbackOnceDespiteFailures) {
    auto source = std::make_unique<CancellationTokenSource>();
    const CancellationToken token = source->GetToken();
    std::string calls;
    const auto first = token.Register([&] { calls += 'a'; });
    token.Register([&] { calls += 'x'; }).Reset();
    CancellationRegistration last;
    // Callbacks run from the last registered to the first, so this one comes before 'a'. It ends
    // its own registration, which must not wait for itself, then destroys the source in the middle
    // of Cancel and throws. The remaining callback still has to run.
    last = token.Register([&] {
        calls += 'b';
        last.Reset();
        source.reset();
        throw IOException("no");
    });

    EXPECT_THROW(source->Cancel(), AggregateException);
    // Cancellation has already happened, so the callback runs during Register and adds the final
    // 'c'.
    const auto late = token.Register([&] { calls += 'c'; });
    EXPECT_EQ(calls, "bac");
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST(Cancellation, EndingARegistrationWaitsForItsRunningCallback) {
    CancellationTokenSource source;
    std::latch entered(1);
    bool hasFinished = false;
    auto registration = source.GetToken().Register([&] {
        entered.count_down();
        std::this_thread::yield();
        hasFinished = true;
    });
    const std::jthread canceller([&] { source.Cancel(); });
    entered.wait();
    // Reset has to block until the callback returns; otherwise the plain bool would be read while
    // the other thread may still write it.
    registration.Reset();
    EXPECT_TRUE(hasFinished);
}

} // namespace
} // namespace Wallkeep
