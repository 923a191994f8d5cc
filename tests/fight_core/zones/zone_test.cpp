/*
 * Checks the ranges that an actor's zone keeps around it, which report who comes in and who
 * leaves. Named actors are placed near the owner, frames are stepped, and the notes "+name" and
 * "-name" are compared in order. Entries wait for a range's next look, while death and destruction
 * are reported at once.
 */
#include "fight_core/zones/zone.h"

#include <map>

#include "fight_core/actors/union_type.h"
#include "fight_core/zones/zone_range.h"
#include "tests/fight_core/actors/actor_test.h"

namespace Wallkeep::AppCore {
namespace {

class ZoneTest : public ActorTest {
protected:
    /// A range of radius 3, whose comings and goings are noted as "+name" and "-name".
    ZoneRange& AddRange(UnionType unionType = UnionType::NotSame, int frameCount = 0) {
        ZoneRange& range = *Owner.GetZone().AddRange(3, unionType, frameCount);
        range.OnEnter += [this](ZoneRange&, Actor& actor) { Note("+" + _names[&actor]); };
        range.OnLeave += [this](ZoneRange&, Actor& actor) { Note("-" + _names[&actor]); };
        return range;
    }

    Actor& Add(const std::string& name, int unionId = 1, float z = 0) {
        Actor& actor = Spawn("Wolf", unionId, {0, 0, z});
        // The name is stored after spawning; an actor made in another way would be noted as a bare
        // sign.
        _names[&actor] = name;
        return actor;
    }

    std::string NextFrames(int frames = 1) {
        Step(frames);
        return TakeJournal();
    }

    Actor& Owner = Spawn("Wolf");

private:
    std::map<const Actor*, std::string> _names;
};

TEST_F(ZoneTest, EachFlagAddsItsUnions) {
    Add("friend", 0);
    Add("one", 1);
    Add("two", 2);
    // Added without being spawned, this actor is in no expected list, although it is of union 1.
    AddActor("Wolf", 1);
    const std::pair<UnionType, std::string> cases[] = {
        {UnionType::Same, "+friend"},
        {UnionType::NotSame, "+one +two"},
        {UnionType::Union2 | UnionType::Union0 | UnionType::Union9, "+friend +two"},
        {UnionType::All, "+friend +one +two"},
        {UnionType::Self, ""},
    };
    for (const auto& [unionType, entries] : cases) {
        ZoneRange& range = AddRange(unionType);
        EXPECT_EQ(NextFrames(2), entries) << EnumName(unionType);
        range.Destroy();
        TakeJournal();
    }
}

TEST_F(ZoneTest, ReportsLeaversBeforeNewcomersOncePerPeriod) {
    // The owner's radius counts, and the other's does not.
    Actor& a = Add("a", 1, 3.4f);
    Actor& b = Add("b", 1, 3.6f);
    ZoneRange& range = AddRange(UnionType::NotSame, 10);
    EXPECT_EQ(NextFrames(9), "");
    EXPECT_EQ(NextFrames(), "+a");

    a.GetNode().SetPosition({0, 0, 9});
    b.GetNode().SetPosition({});
    // Both have moved already, but the range looks only on every tenth frame.
    EXPECT_EQ(NextFrames(9), "");
    EXPECT_EQ(NextFrames(), "-a +b");

    range.SetRadius(10);
    EXPECT_EQ(NextFrames(10), "+a");
    a.SetDestroyOnDied(false);
    a.Died();
    b.Destroy();
    EXPECT_EQ(TakeJournal(), "-a -b");
    // The dead actor is still within the radius of 10, and it must not enter again.
    EXPECT_EQ(NextFrames(10), "");
}

TEST_F(ZoneTest, TheEndOfARangeMakesAllLeaveNewestFirst) {
    Add("a");
    Add("b");
    Watch(Owner.GetZone().OnRangeAdded, "added");
    Watch(Owner.GetZone().OnRangeRemoved, "removed");
    ZoneRange& range = AddRange();
    EXPECT_EQ(NextFrames(), "added +a +b");
    range.Destroy();
    range.Destroy();
    // The second Destroy adds nothing, so a range is removed only once.
    EXPECT_EQ(TakeJournal(), "removed -b -a");

    AddRange();
    EXPECT_EQ(NextFrames(), "added +a +b");
    Owner.Destroy();
    EXPECT_EQ(TakeJournal(), "-b -a");
}

TEST_F(ZoneTest, AnActorDestroyedEarlierInTheBatchDoesNotEnter) {
    Add("a");
    // This runs after the handler that writes the note, hence "+a" before the "-a" that the
    // destruction causes.
    AddRange().OnEnter += [](ZoneRange&, Actor& actor) { actor.Destroy(); };
    ZoneRange& late = AddRange();
    EXPECT_EQ(NextFrames(), "+a -a");
    late.Destroy();
    EXPECT_EQ(TakeJournal(), "");
}

TEST_F(ZoneTest, ARangeDestroyedInTheBatchAppliesNothingMoreNorInItsNextLife) {
    Add("a");
    Add("b");
    ZoneRange& first = AddRange();
    ZoneRange& second = AddRange();
    // Both ranges have found both actors by now; ending them here must drop b for the first and
    // everything for the second.
    first.OnEnter += [&](ZoneRange&, Actor&) {
        first.Destroy();
        second.Destroy();
    };
    EXPECT_EQ(NextFrames(), "+a -a");
    // Ranges for Self take in nobody, so any note would be left over from the destroyed ones.
    AddRange(UnionType::Self);
    AddRange(UnionType::Self);
    EXPECT_EQ(NextFrames(), "");
}

} // namespace
} // namespace Wallkeep::AppCore
