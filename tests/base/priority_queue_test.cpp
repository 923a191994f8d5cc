/*
 * Checks a priority queue that serves the lowest priority first and, among equals, the oldest
 * entry, along with the SmallVector that its snapshots are returned in. MakeQueue fills a queue
 * with letters in order of age and Walk turns its internal order into a string, so a case can
 * state the whole heap layout.
 */
#include "base/priority_queue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace Wallkeep {
namespace {

using testing::ElementsAre;

std::string Walk(const PriorityQueue<char>& queue) {
    const SmallVector<char> items = queue.Snapshot();
    return {items.begin(), items.end()};
}

/// Queues 'a', 'b' and so on with these priorities.
PriorityQueue<char> MakeQueue(const std::vector<int>& priorities) {
    PriorityQueue<char> queue;
    char item = 'a';
    for (const int priority : priorities) {
        queue.Enqueue(item++, priority);
    }
    return queue;
}

TEST(PriorityQueue, WalksInHeapOrder) {
    const struct {
        std::vector<int> Priorities;
        // '-' stands for an item that no queue here holds, so Remove returns false and the heap
        // stays as built.
        char Removed;
        const char* Order;
    } cases[] = {
        {{0, 0, 0, 0}, '-', "abcd"},
        {{INT_MAX, 0, 0}, '-', "bac"},
        {{0, 0, 0, 0}, 'd', "abc"},
        {{0, 0, 0, 0}, 'a', "bdc"},
        {{0, 5, 1, 6}, 'a', "cbd"},
        // The last entry, moved into the hole, has to rise.
        {{0, 10, 1, 11, 12, 2, 3}, 'd', "agcbef"},
    };
    for (const auto& test : cases) {
        PriorityQueue<char> queue = MakeQueue(test.Priorities);
        EXPECT_EQ(queue.Remove(test.Removed), test.Removed != '-');
        // For priorities 0, 5, 1, 6, removing 'a' moves 'd' to the root, where it sinks below its
        // smaller child 'c', which gives "cbd".
        EXPECT_EQ(Walk(queue), test.Order);
    }
}

TEST(PriorityQueue, DequeuesByPriorityThenAge) {
    PriorityQueue<std::unique_ptr<int>, std::int64_t> queue;
    for (int i = 0; i < 9; ++i) {
        // The priorities run 0, 2, 1 and repeat, so 0, 3 and 6 come out first.
        queue.Enqueue(std::make_unique<int>(i), (9 - i) % 3);
    }
    std::vector<int> order;
    while (!queue.IsEmpty()) {
        order.push_back(*queue.Dequeue());
    }
    EXPECT_THAT(order, ElementsAre(0, 3, 6, 2, 5, 8, 1, 4, 7));
    EXPECT_THROW(queue.Dequeue(), InvalidOperationException);
    EXPECT_THROW(queue.GetFirst(), InvalidOperationException);
}

TEST(PriorityQueue, RemovesTheOldestOccurrenceOfAnItem) {
    PriorityQueue<char> queue;
    queue.Enqueue('x', 5);
    queue.Enqueue('x', 1);
    // The older 'x' goes although the other one is at the front, which leaves priority 1.
    EXPECT_TRUE(queue.Remove('x'));
    EXPECT_TRUE(queue.Contains('x'));
    EXPECT_EQ(queue.GetFirstPriority(), 1);
}

TEST(SmallVector, KeepsItsItemsWhenItSpillsAndWhenItIsCopied) {
    SmallVector<int, 2> items(std::vector{1, 2});
    const SmallVector<int, 2> inlineCopy = items;
    for (int i = 0; i < 3; ++i) {
        // The pushed item lies in the vector's own storage, which the push may have to replace
        // with a larger one.
        items.push_back(items[i]);
    }
    const SmallVector<int, 2> spilledCopy = items;
    items = inlineCopy;
    items[0] = 9;
    EXPECT_THAT(items, ElementsAre(9, 2));
    EXPECT_THAT(inlineCopy, ElementsAre(1, 2));
    EXPECT_THAT(spilledCopy, ElementsAre(1, 2, 1, 2, 1));
}

} // namespace
} // namespace Wallkeep
