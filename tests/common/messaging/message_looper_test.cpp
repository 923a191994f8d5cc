/*
 * Checks the queue that runs posted actions one after another: their order, the ownership of what
 * they carry, time limits, delays and posting from several threads. RunOnce works through the
 * queue, within a budget if given one, while Run goes on until Exit. The frame index counts the
 * actions run and is how the tests see where a run ended. The timing tests use a manual clock, so
 * their durations are exact.
 */
#include "common/messaging/message_looper.h"

#include <array>
#include <functional>
#include <thread>

#include "base/cancellation.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MessageLooperTest : public CommonTest {
protected:
    MessageLooper& Looper = MessageLooper::Instance();
    std::string Calls;
};

TEST_F(MessageLooperTest, RunsInPostingOrderPastFailuresAndEmptyActions) {
    Looper.Post([&] {
        Calls += "a";
        // Posted while the queue is being worked through, this goes behind "b" but still runs in
        // the same RunOnce.
        Looper.Post([&] { Calls += "c"; });
    });
    Looper.Post([] { throw Exception("jammed"); });
    Looper.Post(nullptr);
    Looper.Post(std::function<void()>());
    Looper.Post(Callback<void(int)>(), 1, "Empty");
    Looper.Post([&] { Calls += "b"; });
    Looper.RunOnce();
    EXPECT_EQ(Calls, "abc");
    // Counts "a", the failing action, "b" and "c". The three empty ones are not counted.
    EXPECT_EQ(Looper.GetFrameIndex(), 4u);
    EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("jammed")));
}

TEST_F(MessageLooperTest, OwnsWhatAnActionCarriesUntilItHasRun) {
    const auto shared = std::make_shared<char>('a');
    Looper.Post([&, shared] { Calls += *shared; });
    Looper.Post([&, shared, large = std::array<char, 500>{'b'}] { Calls += large[0]; });
    // A capture that can only be moved, so the queue must not require its actions to be copyable.
    Looper.Post([&, owned = std::make_unique<char>('c')] { Calls += *owned; });
    std::string text = "e";
    Looper.Post([&](std::unique_ptr<char> first, const std::string& second,
                    int third) { Calls += Format("{0}{1}{2}", *first, second, third); },
                std::make_unique<char>('d'), text, 6, "Arguments");
    // The posted argument was copied, so the action still sees "e".
    text = "changed";
    Looper.RunOnce();
    EXPECT_EQ(Calls, "abcde6");
    // The actions that ran have been destroyed and have released their shares.
    EXPECT_EQ(shared.use_count(), 1);
}

TEST_F(MessageLooperTest, ChecksTheBudgetOnlyAfterAnAction) {
    ManualClock& clock = ManualClock::Install();
    for (int i = 0; i < 5; ++i) {
        Looper.Post([&] { clock.AdvanceMilliseconds(60); });
    }
    // The budget is in seconds: after one action 60 ms have passed, after two 120, which is over
    // 100.
    Looper.RunOnce(0.1);
    EXPECT_EQ(Looper.GetFrameIndex(), 2u);
    // Even a budget already spent lets one action run, as the check follows it.
    Looper.RunOnce(-1.0);
    EXPECT_EQ(Looper.GetFrameIndex(), 3u);
}

TEST_F(MessageLooperTest, ReportsSlowActionsOnceTheCheckIsOn) {
    ManualClock& clock = ManualClock::Install();
    Looper.OnRunTimeout += [](MessageLooper&, const std::string& text) { throw Exception(text); };
    // Turns the check on from inside an action. The first one, of 900 ms, began before that and is
    // not reported; 499 ms is still quick and 500 is slow.
    const auto take = [&](int milliseconds) {
        Looper.EnabledCheckingTimeout = true;
        clock.AdvanceMilliseconds(milliseconds);
    };
    Looper.Post(take, 900, "Unmeasured");
    Looper.Post(take, 499, "Quick");
    Looper.Post(take, 500, "Slow");
    Looper.Post(take, 0, "Left");
    EXPECT_THAT(
        [&] { Looper.RunOnce(); },
        testing::ThrowsMessage<Exception>("MessageLooper run action is timeout: Slow - 500ms"));
    // The handler's exception ends the run after the slow action was counted. "Left" stays queued
    // for the next run.
    EXPECT_EQ(Looper.GetFrameIndex(), 3u);
    Looper.RunOnce();
    EXPECT_EQ(Looper.GetFrameIndex(), 4u);
}

TEST_F(MessageLooperTest, KeepsEachThreadsOrderUntilExit) {
    constexpr int Posts = 500;
    std::array<int, 4> received{};
    std::vector<std::jthread> threads;
    for (int& count : received) {
        threads.emplace_back([&] {
            for (int i = 0; i < Posts; ++i) {
                Looper.Post([&, i] {
                    // The actions run on the thread that calls Run, so the counters need no lock.
                    EXPECT_EQ(count++, i);
                    // The running action is not yet counted, hence the added one; the last of 4 *
                    // 500 ends the loop.
                    if (Looper.GetFrameIndex() + 1 == received.size() * Posts) {
                        Looper.Exit();
                    }
                });
            }
        });
    }
    Looper.Run();
    EXPECT_THAT(received, testing::Each(Posts));

    Looper.Post([&] { Calls += "late"; });
    // After Exit, Run returns without running anything, whereas RunOnce still works.
    Looper.Run();
    EXPECT_EQ(Calls, "");
    Looper.RunOnce();
    EXPECT_EQ(Calls, "late");
}

TEST_F(MessageLooperTest, PostsAfterADelayUnlessCancelledInTime) {
    const auto note = [&](const char* text) { return [this, text] { Calls += text; }; };
    // A delay of -1 means never, and anything lower is refused.
    EXPECT_THROW(Looper.DelayPost(-2, note("refused")), ArgumentOutOfRangeException);
    Looper.DelayPost(-1, note("never"));
    // Without a delay the action is posted at once, so this cancellation comes too late and "a"
    // still runs.
    Looper.DelayPostWithCancellation(0, note("a"))->Cancel();
    Looper.DelayPostWithCancellation(200, note("cancelled"))->Cancel();
    // Later than the cancelled 200 ms, so that action would have shown itself by now.
    Looper.DelayPost(250, [&] { Looper.Exit(); });
    Looper.DelayPostWithCancellation(1, note("b"));
    Looper.Run();
    EXPECT_EQ(Calls, "ab");
}

} // namespace
} // namespace Wallkeep
