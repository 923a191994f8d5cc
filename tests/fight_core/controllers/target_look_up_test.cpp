/*
 * Checks whom a fight finds as targets and in what order. LookFor searches union by union, and
 * either hands each match to a callback or returns the single best one, whereas CheckTarget judges
 * one given actor. The tests hold the two against each other for the same masks.
 */
#include "fight_core/actors/actor.h"
#include "fight_core/actors/union_type.h"
#include "tests/support/fight/fight_test.h"

namespace Wallkeep::AppCore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum UnionType;

constexpr ActorType Fighters = ActorType::Hero | ActorType::Monster | ActorType::Boss;

struct TargetLookUpTest : FightTest {
    TargetLookUpTest() {
        AddActors(R"({
            "Hero": {"Type": "Hero", "Radius": 0.5, "DiedTime": 10},
            "Wolf": {"Type": "Monster", "Radius": 0.5, "DiedTime": 10, "HitPoint": {"y": 20}},
            "Boss": {"Type": "Boss", "Radius": 0.5},
            "Giant": {"Type": "Monster", "Radius": 10}
        })");
    }

    // Lists everyone whom LookFor reports around the origin. The callback returns true to keep the
    // search going, and so LookFor itself must return true.
    std::vector<Actor*> Find(Actor& self, UnionType unions, ActorType types = Fighters,
                             float range = 10, InRangeType measure = {}) {
        std::vector<Actor*> found;
        const auto note = [&](Actor& target, float) {
            found.push_back(&target);
            return true;
        };
        EXPECT_TRUE(GetFight().LookFor(self, {}, range, unions, types, note, measure, false, true));
        return found;
    }
};

TEST_F(TargetLookUpTest, AMaskChoosesUnionsInTheOrderOfTheirTrees) {
    // Spawned first but expected last, since results follow the number of the union and not the
    // age of the actor.
    Actor& two = Spawn("Wolf", 2, {1, 0, 1});
    Actor& self = Spawn("Hero", 1, {1, 0, 1});
    Actor& mate = Spawn("Hero", 1, {2, 0, 1});
    Actor& zero = Spawn("Wolf", 0, {1, 0, 1});
    struct Case {
        UnionType Mask;
        std::vector<Actor*> Found;
        /// Those whom `CheckTarget` passes, which needs no tree.
        std::vector<Actor*> Passed;
    };
    const std::vector<Actor*> everyone = {&zero, &self, &mate, &two};
    // The two columns differ for some masks. Same | Self looks up both actors of the union, yet
    // CheckTarget passes self alone; None and Union0 | Union2 look up nobody, while CheckTarget
    // passes everyone.
    const Case cases[] = {
        {None, {}, everyone},
        {Self, {&self}, {&self}},
        {Same, {&self, &mate}, {&self, &mate}},
        {Same | Self, {&self, &mate}, {&self}},
        {NotSame, {&zero, &two}, {&zero, &two}},
        {NotSame | Union0, {&zero, &two}, {&zero, &two}},
        {Union2, {&two}, {&two}},
        {Union0 | Union2, {}, everyone},
        {All, {}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(EnumName(test.Mask));
        EXPECT_EQ(Find(self, test.Mask), test.Found);
        std::vector<Actor*> passed = everyone;
        std::erase_if(passed, [&](Actor* target) {
            return !GetFight().CheckTarget(&self, target, test.Mask, Fighters);
        });
        EXPECT_EQ(passed, test.Passed);
    }
    // With a union number in place of an actor there is no self to compare with, so the mate
    // passes here, though not in the table.
    EXPECT_TRUE(GetFight().CheckTarget(1, &mate, Same | Self, Fighters));
    EXPECT_FALSE(GetFight().CheckTarget(1, &mate, Same, ActorType::Boss));
    EXPECT_FALSE(GetFight().CheckTarget(nullptr, &mate, None, Fighters));
}

TEST_F(TargetLookUpTest, FindsTheLivingOfTheTypeWhoseBodyIsInRangeOnceEach) {
    Actor& self = Spawn("Hero");
    Actor& giant = Spawn("Giant", 1, {1, 0, 1});
    // Range is measured to the body: 10.4 - 0.5 = 9.9 is within 10, while the wolf at (8, 8) is
    // 11.31 - 0.5 = 10.81 away.
    Actor& near = Spawn("Wolf", 2, {10.4f, 0, 0});
    Spawn("Wolf", 2, {8, 0, 8});
    Spawn("Boss", 2);
    AddActor("Wolf", 2);
    Actor& dead = Spawn("Wolf", 2);
    dead.Died();

    EXPECT_THAT(Find(self, NotSame, ActorType::Monster), ElementsAre(&giant, &near));
    // The hit point of a Wolf lies 20 up, which puts the near one out of range; the Giant sets
    // none and stays.
    EXPECT_THAT(Find(self, NotSame, ActorType::Monster, 10, InRangeType::HitPoint),
                ElementsAre(&giant));
    EXPECT_FALSE(GetFight().CheckTarget(&self, &dead, NotSame, Fighters));
    EXPECT_TRUE(GetFight().CheckTarget(&self, &dead, NotSame, Fighters, false, true));
    EXPECT_FALSE(GetFight().CheckTarget(0, &dead, NotSame, Fighters, false, true));
    EXPECT_THAT(Find(dead, Self), IsEmpty());

    std::vector<float> distances;
    // The centre of the Giant is 5 from (4, 5), and less its radius of 10 that makes -5. Returning
    // false ends the search after this one target.
    EXPECT_FALSE(GetFight().LookFor(self, {4, 0, 5}, 10, NotSame, Fighters, [&](Actor&, float d) {
        distances.push_back(d);
        return false;
    }));
    EXPECT_THAT(distances, ElementsAre(-5));
}

TEST_F(TargetLookUpTest, TheBestTargetGoesByTypeThenDistanceThenId) {
    Actor& self = Spawn("Hero");
    Actor& older = Spawn("Wolf", 3, {2, 0, 0});
    Actor& hero = Spawn("Hero", 1, {1, 0, 0});
    Actor& younger = Spawn("Wolf", 2, {0, 0, 2});
    Actor& boss = Spawn("Boss", 3, {9, 0, 0});
    const auto best = [&](std::vector<ActorType> orders, int maxCount, const Actor* excluded) {
        return GetFight().LookFor(self, {}, 10, NotSame, Fighters, InRangeType::Default, false,
                                  false, maxCount, orders, excluded);
    };
    const std::vector bossFirst = {ActorType::Boss, ActorType::Monster};

    EXPECT_EQ(best({}, 0, nullptr), &hero);
    EXPECT_EQ(best(bossFirst, 0, nullptr), &boss);
    // Both wolves are 2 away, so the older with its lower id wins, although union 2 is searched
    // before union 3.
    EXPECT_EQ(best(bossFirst, 0, &boss), &older);
    // Two candidates end the search, the hero of union 1 and the younger wolf of union 2, so the
    // boss is not reached. An excluded actor does not use up the count, as the next line shows.
    EXPECT_EQ(best(bossFirst, 2, nullptr), &younger);
    EXPECT_EQ(best(bossFirst, 1, &hero), &younger);
    EXPECT_EQ(GetFight().LookFor(self, {40, 0, 40}, 1, NotSame, Fighters), nullptr);
}

} // namespace
} // namespace Wallkeep::AppCore
