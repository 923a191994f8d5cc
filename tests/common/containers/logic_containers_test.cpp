/*
 * Checks the insertion-ordered dictionary and set: the order of their entries, what a walk does
 * when the container changes, and how copies, removals and failed calls behave. MakeAbc and
 * MakeSet build the small containers that most tests start from. One longer test compares the
 * dictionary with a plain vector over thousands of random steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>

#include "common/containers/logic_dictionary.h"
#include "common/containers/logic_set.h"
#include "common/random/random.h"

namespace Wallkeep {
namespace {

using testing::ElementsAre;
using Dictionary = LogicDictionary<std::string, int>;

Dictionary MakeAbc() {
    Dictionary dictionary;
    dictionary.Add("a", 1);
    dictionary.Add("b", 2);
    dictionary.Add("c", 3);
    return dictionary;
}

LogicSet<int> MakeSet(std::initializer_list<int> items) {
    LogicSet<int> set;
    for (const int item : items) {
        set.Add(item);
    }
    return set;
}

TEST(LogicDictionary, KeepsAReplacedKeyInPlaceAndPutsAReinsertedOneLast) {
    Dictionary dictionary = MakeAbc();
    // The view is taken before the changes and still shows them afterwards, so it reads the
    // dictionary and is no copy.
    const auto values = dictionary.GetValues();
    dictionary.Set("a", 10);
    EXPECT_EQ(dictionary.Take("b"), 2);
    dictionary.Set("b", 20);
    dictionary.GetOrAdd("c") += 1;
    // A missing key starts at zero, so "d" ends as 1.
    dictionary.GetOrAdd("d") += 1;

    EXPECT_THAT(dictionary.GetKeys(), ElementsAre("a", "c", "b", "d"));
    EXPECT_THAT(values, ElementsAre(10, 4, 20, 1));
    EXPECT_THAT(values.Reversed(), ElementsAre(1, 20, 4, 10));
}

TEST(LogicDictionary, RefusalsAndReplacementsDoNotDisturbAWalk) {
    Dictionary dictionary = MakeAbc();
    std::vector<int> seen;
    for (const auto& [key, value] : dictionary) {
        seen.push_back(value);
        EXPECT_THROW(dictionary.Add("a", 9), ArgumentException);
        EXPECT_FALSE(dictionary.TryAdd("b", 9));
        EXPECT_FALSE(dictionary.Remove("absent"));
        EXPECT_EQ(dictionary.Take("absent"), std::nullopt);
        EXPECT_THROW(dictionary.Get("absent"), KeyNotFoundException);
        // Replacing a value does not count as a change to the walk. It happens during the first
        // step, so the walk later sees 30 for "c".
        dictionary.Set("c", 30);
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 30));
}

TEST(LogicDictionary, AWalkFailsAtTheStepAfterAChangeEvenAtTheLastEntry) {
    const std::function<void(Dictionary&)> changes[] = {
        [](Dictionary& d) { d.Remove("c"); }, [](Dictionary& d) { d.Set("new", 0); },
        [](Dictionary& d) { d.Clear(); }, [](Dictionary& d) { d = MakeAbc(); }};
    for (const auto& change : changes) {
        Dictionary dictionary = MakeAbc();
        // The iterator stands on the last entry, where a check made only on moving to a further
        // entry would miss the change.
        auto last = std::next(dictionary.GetValues().begin(), 2);
        change(dictionary);
        EXPECT_THROW(*last, InvalidOperationException);
        EXPECT_THROW(++last, InvalidOperationException);
    }
}

TEST(LogicDictionary, AgreesWithAPlainListThroughGrowthAndRemovals) {
    LogicDictionary<int, std::unique_ptr<int>> dictionary;
    std::vector<int> expected;
    Random random(7);
    for (int step = 0; step < 4000; ++step) {
        const int key = random.Next(200);
        const bool isPresent = std::ranges::count(expected, key) != 0;
        // The chance to add alternates between 90 and 5 percent every 500 steps, so the dictionary
        // fills up and nearly empties several times.
        const int addChance = step / 500 % 2 == 0 ? 90 : 5;
        if (random.Next(100) >= addChance) {
            ASSERT_EQ(dictionary.Remove(key), isPresent);
            std::erase(expected, key);
        } else if (dictionary.TryAdd(key, std::make_unique<int>(key))) {
            ASSERT_FALSE(isPresent);
            expected.push_back(key);
        } else {
            ASSERT_EQ(*dictionary.Get(key), key);
        }
        // Comparing the whole list at each step checks the order too: a key that was removed and
        // added again must stand last in both.
        ASSERT_EQ(dictionary.GetKeys().ToVector(), expected);
    }
}

TEST(LogicDictionary, ValuesKeepTheirAddressAndCopiesAreIndependent) {
    Dictionary dictionary = MakeAbc();
    const Dictionary copy = dictionary;
    const int* address = dictionary.TryGetValue("c");
    dictionary.Remove("a");
    for (int i = 0; i < 100; ++i) {
        dictionary.Add(std::to_string(i), i);
    }
    // The pointer must survive both the removal of another entry and the growth by a hundred.
    EXPECT_EQ(dictionary.TryGetValue("c"), address);
    EXPECT_THAT(copy.GetKeys(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(copy.Get("a"), 1);
}

TEST(LogicContainers, CopyIntoAShortArrayFailsLateForValuesAndEarlyForASet) {
    std::array<int, 3> array{};
    EXPECT_THROW(MakeSet({1, 2, 3}).CopyTo(array, 1), ArgumentException);
    // The set checks the room first and writes nothing.
    EXPECT_THAT(array, ElementsAre(0, 0, 0));
    EXPECT_THROW(MakeAbc().GetValues().CopyTo(array, 1), ArgumentOutOfRangeException);
    // The values are written one by one until the array ends, so 1 and 2 are already in place when
    // the third fails.
    EXPECT_THAT(array, ElementsAre(0, 1, 2));
    MakeSet({7, 8}).CopyTo(array, 1);
    EXPECT_THAT(array, ElementsAre(0, 7, 8));
}

TEST(LogicSet, KeepsTheFirstPlaceOfAnItem) {
    LogicSet<int> set = MakeSet({5, 3, 9});
    EXPECT_FALSE(set.Add(5));
    EXPECT_THAT(set, ElementsAre(5, 3, 9));
    EXPECT_TRUE(set.Remove(5));
    EXPECT_EQ(set.FirstOrDefault(), 3);
    set.Clear();
    // An empty set gives the default value, which a caller cannot tell from a stored 0.
    EXPECT_EQ(set.FirstOrDefault(), 0);
}

TEST(LogicSet, RemoveWhereFollowsWhatItsPredicateDoesToTheSet) {
    LogicSet<int> set = MakeSet({1, 2, 3, 4, 5});
    std::vector<int> asked;
    // The predicate changes the set while it is being asked about 2. Item 3 is gone before its
    // turn and is never asked about, while 6 and 7 are added at the end and are. Only 1, 5 and 6
    // count as removed, since 2 was already gone when the predicate returned true.
    const int removed = set.RemoveWhere([&](const int& item) {
        if (item == 2) {
            set.Remove(2);
            set.Remove(3);
            set.Add(6);
            set.Add(7);
        }
        // The item is read after its own removal, so the reference must stay valid until the
        // predicate returns.
        asked.push_back(item);
        return item != 4 && item != 7;
    });
    EXPECT_THAT(asked, ElementsAre(1, 2, 4, 5, 6, 7));
    EXPECT_EQ(removed, 3);
    EXPECT_THAT(set, ElementsAre(4, 7));

    const auto failAtSeven = [](int item) { return item == 7 ? throw Exception("no") : true; };
    EXPECT_THROW(set.RemoveWhere(failAtSeven), Exception);
    // Item 4 was removed before the predicate threw at 7, and that removal stands.
    EXPECT_THAT(set, ElementsAre(7));
}

TEST(LogicSet, AnItemWhoseIdChangedStaysFiledUnderItsOldHash) {
    struct ById {
        bool Equals(const int* a, const int* b) const { return *a == *b; }
        int GetHashCode(const int* id) const { return *id; }
    };
    std::array<int, 40> ids{};
    LogicSet<int*, ById> set;
    set.Add(&ids[0]);
    // The item was filed under hash 0, and its id now hashes to -1. The 39 additions that follow
    // must not file it anew.
    ids[0] = -1;
    for (int i = 1; i < 40; ++i) {
        ids[i] = i;
        set.Add(&ids[i]);
    }
    int sameId = 5;
    EXPECT_TRUE(set.Contains(&sameId));
    // The look-up uses the new hash, so the item is not found although it is still in the set.
    EXPECT_FALSE(set.Contains(&ids[0]));
    EXPECT_THROW(set.Contains(nullptr), ArgumentNullException);
    // A walk does not go by hash, so it still reaches the item and can remove it.
    EXPECT_EQ(set.RemoveWhere([](const int* id) { return *id < 0; }), 1);
    EXPECT_EQ(set.FirstOrDefault(), &ids[1]);
}

} // namespace
} // namespace Wallkeep
