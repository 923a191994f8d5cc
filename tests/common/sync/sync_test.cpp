/*
 * Checks which changes to the observable collections are reported, in what order, and which items
 * stay watched afterwards. The fixture subscribes to a dictionary and a list and turns each notice
 * into a short string, which the tests compare and clear step by step. Raising an item's own
 * change event shows whether a collection still listens to it. The indexer and the key attribute
 * are tested without the fixture.
 */
#include "common/sync/sync_attributes.h"
#include "common/sync/sync_dictionary.h"
#include "common/sync/sync_indexer.h"
#include "common/sync/sync_list.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An item whose change event can be raised by hand, always under the property name "Level".
struct Item : NotifyingItem {
    void Touch() { PropertyChanged(*this, "Level"); }

    std::string Name;
};

std::shared_ptr<Item> MakeItem(std::string name) {
    auto item = std::make_shared<Item>();
    item->Name = std::move(name);
    return item;
}

/// Notes each notice with the item's name and the collection's size at that moment.
class SyncTest : public CommonTest {
protected:
    // These handlers are subscribed before those a test adds, so a notice is recorded even if a
    // later handler throws.
    SyncTest() {
        Dictionary.OnAdd +=
            [this](auto&, int, auto& item) { Note("+", item, Dictionary.GetCount()); };
        Dictionary.OnRemove +=
            [this](auto&, int, auto& item) { Note("-", item, Dictionary.GetCount()); };
        Dictionary.OnItemChanged +=
            [this](auto&, auto name, auto& item) { Note(name, item, Dictionary.GetCount()); };
        List.OnAdd += [this](auto& from, auto& item) { Note("+", item, from.GetCount()); };
        List.OnRemove += [this](auto& from, auto& item) { Note("-", item, from.GetCount()); };
        List.OnItemChanged += [this](auto& from, auto& item) { Note("~", item, from.GetCount()); };
    }

    // Hands over the notices and leaves the list empty, so each expectation covers only what
    // happened since the last call.
    std::vector<std::string> TakeNotices() { return std::exchange(_notices, {}); }

    IntKeySyncDictionary<Item> Dictionary;
    SyncList<Item> List;
    const std::shared_ptr<Item> A = MakeItem("a"), B = MakeItem("b"), C = MakeItem("c");

private:
    // Builds strings such as "+a1": the kind of notice, the item's name and the size after the
    // change. The cast to a reference throws if the item is not an Item.
    void Note(std::string_view what, NotifyingItem& item, int count) {
        _notices.push_back(Format("{0}{1}{2}", what, dynamic_cast<Item&>(item).Name, count));
    }

    std::vector<std::string> _notices;
};

TEST_F(SyncTest, ADictionaryReportsAfterEachChangeAndWatchesOncePerEntry) {
    Dictionary.Add(1, A);
    Dictionary.Add(2, A);
    EXPECT_THROW(Dictionary.Add(1, B), ArgumentException);
    // A is held under two keys and watched once for each, so one touch gives two notices. The
    // refused duplicate key gave none.
    A->Touch();
    EXPECT_THAT(TakeNotices(), ElementsAre("+a1", "+a2", "Levela2", "Levela2"));

    EXPECT_FALSE(Dictionary.Remove(3) || Dictionary.Remove(1, *B));
    EXPECT_TRUE(Dictionary.Remove(1));
    A->Touch();
    EXPECT_THAT(TakeNotices(), ElementsAre("-a1", "Levela1"));
    EXPECT_THROW(Dictionary.GetValue(1), KeyNotFoundException);
}

TEST_F(SyncTest, SilentChangesLeaveTheWatchingAsItWas) {
    Dictionary.Add(1, A);
    // Replacing a value sends no notice and moves no subscription: A stays watched and B is not.
    // The silent calls below do not change that either, so only A's touch is heard, with C as the
    // one item held.
    Dictionary.Set(1, B);
    Dictionary.EnabledNotify = false;
    Dictionary.Clear();
    Dictionary.Add(2, C);
    Dictionary.EnabledNotify = true;
    for (const auto& item : {A, B, C}) {
        item->Touch();
    }
    EXPECT_THAT(TakeNotices(), ElementsAre("+a1", "Levela1"));
}

TEST_F(SyncTest, ClearingADictionaryReportsASnapshotInKeyOrder) {
    Dictionary.Add(10, C);
    Dictionary.Add(-3, A);
    Dictionary.Add(7, B);
    TakeNotices();
    // Clear is at key -3 when this handler removes 7, which is reported at once with one item
    // left. Key 10 is still reported although the flag is off by then, and 99 survives because it
    // was not there when Clear began.
    Dictionary.OnRemove += [&](auto&, int key, auto&) {
        if (key == -3) {
            Dictionary.Remove(7);
            Dictionary.EnabledNotify = false;
            Dictionary.Add(99, A);
        }
    };
    Dictionary.Clear();
    EXPECT_THAT(TakeNotices(), ElementsAre("-a2", "-b1", "-c1"));
    EXPECT_THAT(Dictionary.GetKeys(), ElementsAre(99));
}

TEST_F(SyncTest, AFailingSubscriberLeavesTheItemHeldButUnwatched) {
    Dictionary.OnAdd += [](auto&, int, auto&) { throw IOException("no"); };
    // The item is stored before the handlers run and watched only after them, so the exception
    // leaves it in the dictionary with nobody listening.
    EXPECT_THROW(Dictionary.Add(1, A), IOException);
    A->Touch();
    EXPECT_THAT(TakeNotices(), ElementsAre("+a1"));
    EXPECT_TRUE(Dictionary.Contains(1, *A));
}

TEST_F(SyncTest, TheUntypedDictionaryChecksItemsAndWalksInCultureOrder) {
    StrKeySyncDictionary<Item> cards;
    IStrKeySyncDictionary& untyped = cards;
    for (const char* key : {"Card9", "ac", "Card10", "Ab"}) {
        untyped.Add(key, A);
    }
    EXPECT_THROW(untyped.Add("x", std::make_shared<NotifyingItem>()), InvalidCastException);
    EXPECT_THAT(cards.GetKeys(), ElementsAre("Ab", "ac", "Card10", "Card9"));

    int visits = 0;
    // A callback that returns false stops the walk, and Foreach passes that false on.
    EXPECT_FALSE(untyped.Foreach([&](auto&, auto&) { return ++visits < 2; }));
    EXPECT_EQ(visits, 2);
    // Removal succeeds and returns true, so the walk tries to continue and notices the change.
    EXPECT_THROW(untyped.Foreach([&](auto& key, auto&) { return cards.Remove(key); }),
                 InvalidOperationException);
}

TEST_F(SyncTest, ADestroyedCollectionIsNeverCalledAgain) {
    auto list = std::make_unique<SyncList<Item>>();
    auto dictionary = std::make_unique<LongKeySyncDictionary<Item>>();
    list->Add(A);
    dictionary->Add(1, A);
    // The dictionary now holds B but still listens to A, so its destruction must also detach from
    // an item it no longer holds.
    dictionary->Set(1, B);
    // The list subscribed to A first, so the dictionary is destroyed while A's event is still
    // being raised, just before its own turn.
    list->OnItemChanged += [&](auto&, auto&) { dictionary.reset(); };
    dictionary->OnItemChanged += [](auto&, auto, auto&) { FAIL(); };
    A->Touch();
    list.reset();
    EXPECT_FALSE(A->PropertyChanged.HasHandlers());
}

TEST_F(SyncTest, AListReportsWhateverItsFlagSaysAndClearsFromTheEnd) {
    List.EnabledNotify = false;
    List.Add(B);
    List.Insert(0, A);
    // As in the dictionary, replacement is silent and leaves the old item watched: B is still
    // heard, C is not.
    List.Set(1, C);
    B->Touch();
    C->Touch();
    EXPECT_THAT(TakeNotices(), ElementsAre("+b1", "+a2", "~b2"));

    EXPECT_FALSE(List.Remove(*B));
    EXPECT_THROW(List.Insert(3, B), ArgumentOutOfRangeException);
    EXPECT_THROW(List.RemoveAt(2), ArgumentOutOfRangeException);
    EXPECT_THROW(List.Add(std::make_shared<NotifyingItem>()), ArgumentException);
    EXPECT_THROW(List.Remove(NotifyingItem()), InvalidCastException);
    EXPECT_THAT(TakeNotices(), IsEmpty());

    // Taken before Clear, so that advancing it afterwards must be detected as a walk over a
    // changed list.
    auto walk = List.begin();
    List.Clear();
    A->Touch();
    EXPECT_THAT(TakeNotices(), ElementsAre("-c1", "-a0"));
    EXPECT_THROW(++walk, InvalidOperationException);
}

TEST(SyncIndexer, ReportsEveryWriteToASlotAndNothingElse) {
    SyncIndexer<int> slots(3);
    std::string writes;
    slots.OnChanged = [&](auto&, int index, const std::any& from, const std::any& to) {
        writes += Format("{0}:{1}>{2} ", index, std::any_cast<int>(from), std::any_cast<int>(to));
    };
    // Index 3 is one past the end: the write is ignored without a report, and reading out of range
    // gives the default 0.
    slots.Set(3, 9);
    EXPECT_EQ(slots.Get(-1), 0);
    EXPECT_THAT(slots, ElementsAre());

    slots.Set(1, 5);
    slots.SetValue(1, 5);
    EXPECT_THROW(slots.SetValue(1, 5.0f), InvalidCastException);
    slots.Add(9);
    slots.Insert(0, 7);
    // Insert has moved the slots along and added an element, but the count stays at 3. The 9
    // passed to Add does not appear, and neither call is reported.
    EXPECT_THAT(slots, ElementsAre(7, 0, 5, 0));
    EXPECT_EQ(slots.GetCount(), 3);
    EXPECT_EQ(writes, "1:0>5 1:5>5 ");
}

TEST(DbSyncObjectAttribute, KeepsEmptyKeys) {
    DbSyncObjectAttribute attribute;
    // The empty key between the commas must keep its place.
    attribute.SetKeys("UserId,,Id");
    EXPECT_THAT(attribute.KeysArray, ElementsAre("UserId", "", "Id"));
}

} // namespace
} // namespace Wallkeep
