/*
 * Tests a blocking queue and the consumer that drains one on another thread, with promises and
 * futures fixing the order between threads. Completing refuses new items but still delivers those
 * already queued, unless the consumer fails.
 */
#include "base/consumer_queue.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

#include "base/exception.h"

namespace Wallkeep {
namespace {

TEST(BlockingQueue, ATakeEndsOnCancellationOrOnceTheCompletedQueueIsEmpty) {
    BlockingQueue<int> queue;
    CancellationTokenSource source;
    auto waiting = std::async(std::launch::async, [&] { return queue.Take(source.GetToken()); });
    source.Cancel();
    // Cancelling ends this one take; the queue itself goes on accepting items.
    EXPECT_EQ(waiting.get(), std::nullopt);

    queue.Post(1);
    queue.Complete();
    EXPECT_FALSE(queue.Post(2));
    EXPECT_EQ(queue.Take(), 1);
    EXPECT_EQ(queue.Take(), std::nullopt);
}

TEST(ConsumerQueue, ConsumesEverythingInOrderBeforeItEnds) {
    std::vector<int> posted;
    std::vector<int> consumed;
    ConsumerQueue<int> queue([&](int item) { consumed.push_back(item); });
    for (int i = 0; i < 1000; ++i) {
        queue.Post(posted.emplace_back(i));
    }
    queue.WaitComplete();
    EXPECT_FALSE(queue.Post(0));
    EXPECT_EQ(consumed, posted);
}

TEST(ConsumerQueue, AWaitCanGiveUpAndAFailureDropsWhatIsLeft) {
    std::promise<void> release;
    int calls = 0;
    ConsumerQueue<std::shared_ptr<int>> queue([&](const auto&) {
        ++calls;
        release.get_future().wait();
        throw IOException("no");
    });
    const auto item = std::make_shared<int>();
    queue.Post(item);
    queue.Post(item);
    queue.WaitComplete(10);
    // The local pointer, the item being consumed and the one still queued make three. After the
    // throw the queued one is dropped unconsumed.
    EXPECT_EQ(item.use_count(), 3);

    release.set_value();
    queue.WaitComplete();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(item.use_count(), 1);
}

TEST(ConsumerQueue, TheConsumerMayDestroyItsOwnQueue) {
    std::promise<void> posted;
    // Shared with the callback, so the promise outlives both the queue and a test that returns
    // while set_value is finishing.
    const auto destroyed = std::make_shared<std::promise<void>>();
    std::unique_ptr<ConsumerQueue<int>> queue;
    queue = std::make_unique<ConsumerQueue<int>>([&, destroyed](int) {
        // Holds the consumer until Post has returned, as it is about to destroy the queue.
        posted.get_future().wait();
        queue->WaitComplete();
        queue.reset();
        destroyed->set_value();
    });
    queue->Post(1);
    posted.set_value();
    destroyed->get_future().wait();
    EXPECT_EQ(queue, nullptr);
}

} // namespace
} // namespace Wallkeep
