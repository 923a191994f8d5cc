/*
 * Checks that a worker thread reports its end only once its body and captures are gone, and that a
 * thread whose owner is destroyed from within is still joined by ResetProcessState.
 */
#include "base/worker_thread.h"

#include <gtest/gtest.h>

#include <future>

#include "base/process_state.h"

namespace Wallkeep {
namespace {

TEST(WorkerThread, AWaitSaysWhetherTheBodyAndItsCapturesAreGone) {
    std::promise<void> release;
    const auto captured = std::make_shared<int>();
    WorkerThread thread([released = release.get_future().share(), captured] { released.wait(); });
    EXPECT_FALSE(thread.WaitForEnd(TimeSpan{}));

    release.set_value();
    EXPECT_TRUE(thread.WaitForEnd(std::nullopt));
    // The body's copy of the pointer has been released, which leaves only the local one.
    EXPECT_EQ(captured.use_count(), 1);
}

TEST(WorkerThread, OneThatDestroysItselfIsStillJoined) {
    // Lets the thread go on only once the reset has begun.
    struct Gate {
        void StopThreads() { Opened.set_value(); }

        std::promise<void> Opened;
    };
    std::promise<void> stored;
    std::promise<void> destroyed;
    std::promise<std::future<void>> gate;
    bool hasFinished = false;
    std::unique_ptr<WorkerThread> thread;
    thread = std::make_unique<WorkerThread>([&] {
        // The body must not touch the pointer before the assignment outside has finished.
        stored.get_future().wait();
        thread.reset();
        destroyed.set_value();
        gate.get_future().get().wait();
        hasFinished = true;
    });
    stored.set_value();
    destroyed.get_future().wait();
    // The gate opens only when the reset calls StopThreads, so the body cannot finish earlier, and
    // the flag proves that the reset waited.
    gate.set_value(ProcessWide<Gate>::Get().Opened.get_future());

    ResetProcessState();
    EXPECT_TRUE(hasFinished);
}

} // namespace
} // namespace Wallkeep
