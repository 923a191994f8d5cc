/*
 * Checks the pools that lend collections, byte arrays and numbers, and the sorted list that one of
 * them lends. Collections come back through their owning pointer and bytes through a lease or an
 * explicit Return, so scopes and temporaries decide when something is free again. Collections and
 * byte arrays are reused last in, first out, while numbers are reused oldest first. Leak reports
 * are read back as warnings, and an empty list of warnings means that everything was returned.
 */
#include <climits>
#include <thread>

#include "common/pools/byte_array_pool.h"
#include "common/pools/container_pools.h"
#include "common/pools/number_pool.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using CollectionPoolTest = CommonTest;
using ByteArrayPoolTest = CommonTest;

TEST_F(CollectionPoolTest, LendsTheLastReturnedListEmptyAndWithItsCapacity) {
    auto first = ListPool<int>::Instance().Rent();
    auto second = ListPool<int>::Instance().Rent();
    second->resize(100);
    first.reset();
    // Returned last, so it is lent next: emptied, but with room for the 100 elements it once held.
    second.reset();
    const auto again = ListPool<int>::Instance().Rent();
    EXPECT_THAT(*again, IsEmpty());
    EXPECT_GE(again->capacity(), 100u);
}

TEST_F(CollectionPoolTest, EmptiesEveryKindOfCollection) {
    // The rented pointer is a temporary, so the queue goes back at the end of the statement with
    // the 1 still in it.
    QueuePool<int>::Instance().Rent()->push(1);
    LogicSetPool<int>::Instance().Rent()->Add(1);
    SortedListPool<int, int>::Instance().Rent()->Set(1, 1);
    EXPECT_TRUE(QueuePool<int>::Instance().Rent()->empty());
    EXPECT_TRUE(LogicSetPool<int>::Instance().Rent()->IsEmpty());
    EXPECT_TRUE((SortedListPool<int, int>::Instance().Rent()->GetKeys().empty()));
    // One collection per pool, because the second Rent of each kind reused the first one.
    EXPECT_EQ(CollectionPools::ClearFrees(), 3);
    EXPECT_EQ(CollectionPools::ClearFrees(), 0);
}

TEST_F(CollectionPoolTest, ReportsOnlyThePoolsWithCollectionsOut) {
    const auto out = ListPool<int>::Instance().Rent();
    StackPool<char>::Instance().Rent()->push('x');
    CollectionPools::DumpLeaks();
    EXPECT_THAT(GetWarnings(), ElementsAre(testing::MatchesRegex(
                                   "CollectionPool Leaks Type : .*vector<int.*' , UsedCount = 1")));
}

TEST_F(CollectionPoolTest, WorkersMayBeTheFirstToUseAPool) {
    const auto work = [] {
        for (int i = 0; i < 500; ++i) {
            // No other test here uses short, so the workers are the first to touch these two
            // pools.
            const auto list = ListPool<short>::Instance().Rent();
            const auto set = HashSetPool<short>::Instance().Rent();
            const SegmentLease bytes(GetBytesByPool("abc"));
            list->push_back(1);
            ASSERT_EQ(list->size(), 1u);
            ASSERT_TRUE(set->insert(1).second);
        }
    };
    { const std::jthread workers[] = {std::jthread(work), std::jthread(work), std::jthread(work)}; }
    CollectionPools::DumpLeaks();
    ByteArrayPool::Instance().DumpLeaks();
    EXPECT_THAT(GetWarnings(), IsEmpty());
}

TEST(SortedList, KeepsValuesWithTheirKeysInKeyOrder) {
    SortedList<int, char> list;
    list.Set(3, 'c');
    list.Set(1, 'x');
    list.Set(2, 'b');
    // Setting a key that exists replaces its value, so 'x' is gone and the key is listed once.
    list.Set(1, 'a');
    EXPECT_TRUE(list.Remove(2));
    EXPECT_FALSE(list.Remove(2));
    EXPECT_THAT(list.GetValues(), ElementsAre('a', 'c'));
    EXPECT_THAT(list.TryGetValue(3), testing::Pointee('c'));
    EXPECT_EQ(list.TryGetValue(4), nullptr);
}

TEST_F(ByteArrayPoolTest, RoundsLengthsUpAndCountsWhatIsOut) {
    ByteArrayPool& pool = ByteArrayPool::Instance();
    // Lengths go up to the next size: 1 takes 16 bytes and 17 takes 32. None of the four arrays is
    // returned, which gives the 0 + 16 + 16 + 32 = 64 reported below.
    for (const auto& [length, size] : {std::pair{0, 0u}, {1, 16u}, {16, 16u}, {17, 32u}}) {
        EXPECT_EQ(pool.Rent(length)->size(), size);
    }
    // A negative length gives null here but throws from RentSegment. None of the refused calls
    // changes the reported counts.
    EXPECT_EQ(pool.Rent(-1), nullptr);
    EXPECT_THROW(pool.RentSegment(-1), ArgumentException);
    EXPECT_THROW(pool.Rent(INT_MAX), ArgumentException);
    EXPECT_THROW(pool.Return(ByteSegment()), ArgumentException);
    pool.DumpLeaks();
    EXPECT_THAT(GetWarnings(), ElementsAre("ByteArrayPool Leaks RentCount: 4, RentSize: 64"));
}

TEST_F(ByteArrayPoolTest, LendsTheLastReturnedArrayOfAClassAsItWasLeft) {
    ByteArrayPool& pool = ByteArrayPool::Instance();
    const ByteSegment older = GetBytesByPool("older");
    pool.Return(pool.Rent(40));
    {
        SegmentLease newer(GetBytesByPool("newer"));
        const SegmentLease moved = std::move(newer);
        EXPECT_EQ(AsText(*moved), "newer");
        // Returning a slice gives back the whole array behind it. The lease ends after this line,
        // so the array of "newer" is the last one returned.
        pool.Return(older.Slice(1, 2));
    }
    const ByteSegment again = pool.RentSegment(3);
    EXPECT_EQ(AsText(again), "new");
    pool.Return(again);
    pool.DumpLeaks();
    EXPECT_THAT(GetWarnings(), IsEmpty());

    pool.Return(std::make_shared<Bytes>(1024));
    // The three are the arrays of "older", "newer" and the 40-byte request. The 1024-byte array
    // made outside the pool is not kept.
    EXPECT_EQ(pool.ClearFreeByteArrays(), 3);
    EXPECT_THAT(*pool.Rent(16), testing::Each(0));
}

template <class Pool>
std::vector<int> RentAfterReturning(std::initializer_list<int> returned) {
    Pool pool(1, [](int number) { return number + 1; });
    std::vector<int> rented{pool.Rent(), pool.Rent()};
    for (const int number : returned) {
        pool.Return(number);
    }
    rented.insert(rented.end(), {pool.Rent(), pool.Rent(), pool.Rent()});
    return rented;
}

TEST(NumberPools, RecycleOldestFirstAndOnlyTheCheckedOneRefusesBadReturns) {
    // The checked pool refuses 7, which it never lent, and the second 2, which is already back. It
    // then lends 2 and 1 before making 3. The fast pool takes 2 twice and lends it twice.
    EXPECT_THAT(RentAfterReturning<NumberPool<int>>({2, 7, 2, 1}), ElementsAre(1, 2, 2, 1, 3));
    EXPECT_THAT(RentAfterReturning<FastNumberPool<int>>({2, 2}), ElementsAre(1, 2, 2, 2, 3));
}

} // namespace
} // namespace Wallkeep
