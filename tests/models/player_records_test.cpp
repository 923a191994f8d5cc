/*
 * Checks which property names player records announce, in what order, and what happens when a
 * subscriber interferes while a setter is still running. The fixture gathers the names from every
 * watched record into one list, so the order across records is visible too. Other tests cover
 * access to stone slots by index and the sync attributes on mission fields.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "base/record.h"
#include "common/sync/sync_attributes.h"
#include "models/player/player.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep::Models {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PlayerRecords : CommonTest {
    void Watch(PlayerRecord& record) {
        // The handler holds a pointer to the fixture and copies each name, since a string_view
        // need not outlive the call.
        record.PropertyChanged +=
            [this](NotifyingItem&, std::string_view name) { _notices.emplace_back(name); };
    }

    // Empties the list as it returns it, so each expectation covers only what was announced since
    // the last call.
    std::vector<std::string> TakeNotices() { return std::exchange(_notices, {}); }

private:
    std::vector<std::string> _notices;
};

TEST_F(PlayerRecords, AnnounceDerivedPropertiesBeforeTheirSource) {
    Stone stone;
    ArtifactRecord artifact;
    StoneCodex codex;
    Watch(stone);
    Watch(artifact);
    Watch(codex);

    stone.SetUserId(6);
    // A name that depends on the changed one comes first; for user 6 the hash code is 6 as well.
    EXPECT_THAT(TakeNotices(), ElementsAre("DbHashCode", "UserId"));
    EXPECT_EQ(stone.GetDbHashCode(), 6);

    stone.SetDefineName("Stone_Universal");
    EXPECT_THAT(TakeNotices(), ElementsAre("StoneDefine", "IsUniversal", "DefineName"));
    EXPECT_TRUE(stone.IsUniversal());
    // The universal name is compared with regard to case.
    stone.SetDefineName("stone_universal");
    EXPECT_FALSE(stone.IsUniversal());
    TakeNotices();

    artifact.SetCharacter("A");
    artifact.SetPendingCharacter("B");
    codex.SetCharacter("C");
    EXPECT_THAT(TakeNotices(), ElementsAre("CharacterDefine", "Character", "PendingCharacterDefine",
                                           "PendingCharacter", "CharacterDefine", "Character"));
}

TEST_F(PlayerRecords, AnnounceOnlyWhatComparesUnequal) {
    StoneCodex codex;
    Watch(codex);

    // Each value equals the one a new record holds. Negative zero compares equal to zero, so even
    // that assignment is silent.
    codex.SetSyncId(0);
    codex.SetId(std::nullopt);
    codex.SetCharacterValue(-0.0f);
    EXPECT_THAT(TakeNotices(), IsEmpty());

    // An empty string differs from no id, so the first call is announced and the second is not.
    // NaN never equals itself, so both assignments of it are announced.
    codex.SetId("");
    codex.SetId("");
    codex.SetCharacterValue(NAN);
    codex.SetCharacterValue(NAN);
    EXPECT_THAT(TakeNotices(), ElementsAre("Id", "CharacterValue", "CharacterValue"));
}

TEST_F(PlayerRecords, ASubscriberThatLeavesMissesTheRemainingNames) {
    Pet pet;
    int calls = 0;
    // Captured by reference because the handler resets this very subscription, which must already
    // be assigned when the setter runs.
    Subscription subscription =
        pet.PropertyChanged.Subscribe([&](NotifyingItem&, std::string_view) {
            ++calls;
            subscription.Reset();
        });
    pet.SetUserId(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(PlayerRecords, ARecordThatASubscriberDropsLivesUntilItsSetterReturns) {
    StrKeySyncDictionary<MissionRecord> missions;
    std::weak_ptr<MissionRecord> dropped;
    missions.OnItemChanged += [&](auto&, auto, auto&) {
        // Clearing removes the dictionary's hold on the record in the middle of the setter. The
        // weak pointer shows that something else keeps it alive until the setter is done.
        missions.Clear();
        EXPECT_FALSE(dropped.expired());
    };
    // Adds a fresh record each time, since the handler has removed the previous one. Only a weak
    // pointer is kept here, so the test itself does not prolong the record's life.
    const auto add = [&]() -> MissionRecord& {
        missions.Add("M", std::make_shared<MissionRecord>());
        dropped = missions.Get("M");
        Watch(missions.GetValue("M"));
        return missions.GetValue("M");
    };

    add().SetUserId(1);
    add().SetState(MissionState::Unlocked);
    // Both names of each setter arrive even though the dictionary is emptied while they are being
    // announced.
    EXPECT_THAT(TakeNotices(), ElementsAre("DbHashCode", "UserId", "State", "UnlockTime"));
    EXPECT_TRUE(dropped.expired());
}

TEST_F(PlayerRecords, UnlockingAMissionStampsItOnce) {
    ManualClock& clock = ManualClock::Install();
    MissionRecord mission;
    Watch(mission);

    mission.SetState(MissionState::Unlocked);
    const DateTime localNow(2024, 1, 1, 20);
    EXPECT_EQ(mission.GetUnlockTime(), localNow);

    // The clock moves on so that a second stamp would differ from the first. Setting the same
    // state again announces nothing, and finishing leaves the time alone.
    clock.AdvanceMilliseconds(1000);
    mission.SetState(MissionState::Unlocked);
    mission.SetState(MissionState::Finished);
    EXPECT_EQ(mission.GetUnlockTime(), localNow);
    EXPECT_THAT(TakeNotices(), ElementsAre("State", "UnlockTime", "State"));

    // The handler moves the mission on while Unlocked is still being announced. Its own call
    // announces again, but the nested Taken is then no change, which ends the recursion.
    mission.PropertyChanged +=
        [&](NotifyingItem&, std::string_view) { mission.SetState(MissionState::Taken); };
    mission.SetState(MissionState::Unlocked);
    // The state is no longer Unlocked when the setter goes on, and the time ends up unset, not at
    // the earlier stamp.
    EXPECT_EQ(mission.GetUnlockTime(), DateTime());
}

TEST_F(PlayerRecords, StoneSlotsAreAddressedByIndex) {
    PetSlot slot;
    StoneSuitItem suit;
    Watch(slot);
    Watch(suit);
    // Runs one step past both ends of the four slots. At 4 the id 14 is not stored: reading gives
    // 0, searching gives -1 and nothing is announced.
    for (int i = -1; i <= 4; ++i) {
        const bool isSlot = i >= 0 && i < 4;
        slot.SetStoneActiveState(i, true);
        suit.SetStoneId(i, 10 + i);
        EXPECT_EQ(slot.GetStoneActiveState(i), isSlot);
        EXPECT_EQ(suit.GetStoneId(i), isSlot ? 10 + i : 0);
        EXPECT_EQ(suit.SlotIndexOfStoneId(10 + i), isSlot ? i : -1);
        const std::string digit = std::to_string(i);
        const std::vector<std::string> names{"StoneActiveState" + digit, "StoneId" + digit};
        EXPECT_EQ(TakeNotices(), isSlot ? names : std::vector<std::string>());
    }
}

TEST_F(PlayerRecords, ASuitWalkVisitsEmptySlotsAndStopsWhenAsked) {
    StoneSuitItem suit;
    suit.SetStoneId1(7);
    std::vector<int> visited;
    // Returning false ends the walk, so it stops at the slot that holds 7.
    const auto untilSeven = [&](int slot, std::int64_t id) {
        visited.push_back(slot);
        return id != 7;
    };
    EXPECT_FALSE(suit.ForeachStoneIds(untilSeven));
    EXPECT_TRUE(suit.ForeachStoneIds(1, untilSeven));
    // The first walk sees slots 0 and 1 and stops. The second leaves out slot 1, never meets the
    // 7, and so visits 0, 2 and 3 and returns true.
    EXPECT_THAT(visited, ElementsAre(0, 1, 0, 2, 3));
}

TEST_F(PlayerRecords, TheIdAndTheMissionTimesLackSomeSyncMarks) {
    std::vector<std::string> marks;
    for (const FieldInfo& field : RecordOf<MissionRecord>().GetFields()) {
        const Attributes& attributes = field.GetAttributes();
        // Builds one letter per attribute found: c for client sync, d for database sync, s for an
        // SQL parameter.
        marks.push_back(std::string(field.GetName()) + ":" +
                        (attributes.Find<ClientSyncMemberAttribute>() ? "c" : "") +
                        (attributes.Find<DbSyncMemberAttribute>() ? "d" : "") +
                        (attributes.Find<SqlParameterAttribute>() ? "s" : ""));
    }
    // The order is that of the record's fields. SyncId goes to the client only, the derived hash
    // code has no mark, and the two times lack the client mark.
    EXPECT_THAT(marks,
                ElementsAre("SyncId:c", "UserId:cds", "DbHashCode:", "DefineName:cds", "State:cds",
                            "Progress:cds", "FinishTimes:cds", "UnlockTime:ds", "ProgressTime:ds"));
}

} // namespace
} // namespace Wallkeep::Models
