/*
 * Checks whom a skill picks as its targets: how far it reaches, whom it filters out, how it ranks
 * the rest and what a random choice costs in draws. A test places enemies around the hero, casts a
 * skill built from JSON fields and compares the targets it kept. The last tests look at what a
 * target and an exclusion hold once their actor is destroyed. Spawn order matters throughout,
 * since ids settle ties.
 */
#include "common/random/random_extensions.h"
#include "fight_core/buffs/marker_buffs.h"
#include "tests/fight_core/skills/skill_fixture.h"
#include "tests/support/fight/count_draws.h"

namespace Wallkeep::AppCore {
namespace {

using Models::CharacterType;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class SkillTargetingTest : public SkillFixture {
protected:
    /// Whom a cast around the hero picks. The plain class keeps its targets and attacks nobody.
    std::vector<Actor*> Picks(const std::string& fields) {
        Skill& skill = MakeSkill<Skill>(fields);
        skill.Fire();
        return TargetsOf(skill);
    }
};

TEST_F(SkillTargetingTest, TheRangeGrowsWithAttributesAndTheOwnersRadius) {
    Actor& nearest = SpawnWolf(0, 6.4f);
    Actor& further = SpawnWolf(0, 6.9f);
    Actor& furthest = SpawnWolf(0, 7.4f);
    Boost(CharacterType::SkillFireRange, 0.5f);
    Boost(CharacterType::AttackRange, 0.25f);

    // The distances bracket each reach: the plain cast ends between 6.4 and 6.9, the owner's
    // radius carries it past 6.9 but not to 7.4, and the attack range takes it past 7.4.
    EXPECT_THAT(Picks(R"("FireRange": 4)"), ElementsAre(&nearest));
    EXPECT_THAT(Picks(R"("FireRange": 4, "IsCombineFireRangeAndRadius": true)"),
                UnorderedElementsAre(&nearest, &further));
    EXPECT_THAT(Picks(R"("FireRange": 4, "IsFireRangeWithAttackRange": true)"),
                UnorderedElementsAre(&nearest, &further, &furthest));
}

TEST_F(SkillTargetingTest, AreaModesTakeWhoeverStandsWhollyInsideTheBorder) {
    GetFight().HitBorder = Rect::FromMinMax(40, 40, 50, 60);
    GetFight().MaxFightAreaBorder = Rect::FromMinMax(30, 30, 60, 60);
    SpawnWolf(0, 1);
    Actor& inCorner = SpawnWolf(49.4f, 59.4f);
    // Only 0.2 from the edge at 40, its body crosses the hit border, while the wolf in the corner
    // has 0.6 to spare on both sides.
    Actor& onEdge = SpawnWolf(40.2f, 50);

    EXPECT_THAT(Picks(R"("FireRangeMode": "FullScreen")"), ElementsAre(&inCorner));
    EXPECT_THAT(Picks(R"("FireRangeMode": "MaxFightArea")"),
                UnorderedElementsAre(&inCorner, &onEdge));
}

TEST_F(SkillTargetingTest, FiltersByBuffWallDistanceAndExcludedType) {
    GetFight().HitBorder = Rect::FromMinMax(-20, 1, 20, 20);
    AddDefines<BuffDefine, PullImmunityBuff>(R"({"Mark": {"Category": "Marked"}})");
    Actor& atWall = SpawnWolf(0, 3.4f);
    Actor& wolf = SpawnWolf(0, 3.6f);
    Actor& ogre = Spawn("Ogre", 1, {0, 0, 10});
    ogre.AddBuff("Mark");

    EXPECT_THAT(Picks(R"("TargetBuffCategory": "Marked")"), ElementsAre(&ogre));
    // The wall is the border's lower z, 1. The wolves' centres are 2.4 and 2.6 from it, yet a
    // limit of 2 parts them, because the distance is taken to a wolf's near side.
    EXPECT_THAT(Picks(R"("ExcludeTargetDistanceToCityWall": 2)"),
                UnorderedElementsAre(&wolf, &ogre));
    EXPECT_THAT(Picks(R"("ExcludeAttackTargetType": "Elite")"),
                UnorderedElementsAre(&atWall, &wolf));
    // Here only elites qualify and they are excluded as well, so the exclusion yields rather than
    // leave nobody.
    EXPECT_THAT(Picks(R"("ExcludeAttackTargetType": "Elite", "TargetType": "Elite")"),
                ElementsAre(&ogre))
        << "for want of anyone else";
}

TEST_F(SkillTargetingTest, RanksByTypeThenDistanceThenId) {
    GetFight().HitBorder = Rect::FromMinMax(-20, 0, 20, 20);
    Actor& far = SpawnWolf(0, 19);
    // Both (3, 4) and (-3, 4) are 5 from the hero, so the wolf spawned first goes first.
    Actor& right = SpawnWolf(3, 4);
    Actor& left = SpawnWolf(-3, 4);
    Actor& low = SpawnWolf(9, 1);
    Actor& ogre = Spawn("Ogre", 1, {0, 0, 5});

    EXPECT_THAT(Picks(R"("TargetTypeOrders": ["Elite"])"),
                ElementsAre(&ogre, &right, &left, &low, &far));
    EXPECT_THAT(Picks(R"("TargetTypeOrders": ["Monster", "Elite"], "MaxTargetCount": 3)"),
                ElementsAre(&right, &left, &low));
    // With this option the wolves come in spawn order, so the one 19 away moves ahead.
    EXPECT_THAT(Picks(R"("TargetTypeOrders": ["Elite"], "TargetTypeOrderDistance": 2)"),
                ElementsAre(&ogre, &far, &right, &left, &low));
    // The ogre's centre is at 5, behind the wolves at 4, but its wider body reaches nearer to the
    // wall.
    EXPECT_THAT(Picks(R"("IsNearestTargetToCityWall": true, "MaxTargetCount": 2)"),
                ElementsAre(&low, &ogre))
        << "by the near edge";
    EXPECT_THAT(Picks(R"("IsNearestTargetToCityWall": true, "TargetTypeOrders": ["Elite"],
                         "MaxTargetCount": 2)"),
                ElementsAre(&ogre, &low));
}

TEST_F(SkillTargetingTest, PicksAtRandomWithTheDrawsThatReplaysExpect) {
    for (const float z : {9.0f, 7.0f, 5.0f, 3.0f, 1.0f}) {
        SpawnWolf(0, z);
    }
    const std::vector<Actor*> found = Picks("");
    ASSERT_EQ(found.size(), 5U);
    EXPECT_THAT(Picks(R"("MaxTargetCount": 2)"), ElementsAre(found[0], found[1]));

    // One draw more or fewer would shift the random results that follow in a replay. Five
    // candidates cost four draws, a single one costs one and none costs nothing. With the wall
    // ranking the cost is two, as for shuffling just the three that are kept.
    const struct {
        std::string Fields;
        int Draws;
    } cases[] = {
        {R"("MaxTargetCount": 0)", 0},
        {R"("MaxTargetCount": 1)", 1},
        {R"("MaxTargetCount": 3)", 4},
        {R"("MaxTargetCount": 3, "FireRange": 1)", 1},
        {R"("MaxTargetCount": 3, "FireRange": 0.1)", 0},
        {R"("MaxTargetCount": 3, "IsNearestTargetToCityWall": true)", 2},
    };
    for (const auto& row : cases) {
        const std::string fields = R"("IsRandTarget": true, )" + row.Fields;
        EXPECT_EQ(CountDraws([&] { Picks(fields); }), row.Draws) << fields;
    }

    Random reference(3);
    std::vector<Actor*> shuffled = found;
    RandomExtensions::Shuffle(reference, shuffled);
    // The reference has to draw in the order of the two casts below: a whole shuffle, then one
    // pick from the unshuffled list.
    Actor* const drawn = RandomExtensions::Range(reference, found);
    LogicRandom::Init(3);
    EXPECT_THAT(Picks(R"("IsRandTarget": true, "MaxTargetCount": 2)"),
                ElementsAre(shuffled[0], shuffled[1]));
    EXPECT_THAT(Picks(R"("IsRandTarget": true, "MaxTargetCount": 1)"), ElementsAre(drawn));
}

TEST_F(SkillTargetingTest, GivenTargetsMustSuitAndFit) {
    Actor& corpse = SpawnWolf(0, 1);
    corpse.SetDestroyOnDied(false);
    corpse.Died();
    Actor* const given[] = {Hero, &corpse, &SpawnWolf(0, 50), &SpawnWolf(0, 3), &SpawnWolf(0, 4)};

    Skill& skill = MakeSkill<Skill>(R"("MaxTargetCount": 2)");
    skill.Fire(given);
    // The hero and the corpse are passed over without using up a place; the limit of 2 then cuts
    // off the wolf at 4.
    EXPECT_THAT(TargetsOf(skill), ElementsAre(given[2], given[3]));

    Skill& morbid = MakeSkill<Skill>(R"("IncludeDiedTarget": true, "FireRange": 2)");
    EXPECT_EQ(morbid.Fire(corpse), FightCode::Success);
    // The corpse lies at 1, within the range of 2, but a search does not find the dead: they have
    // to be given.
    EXPECT_EQ(morbid.Fire(), FightCode::SkillTargetNotFound);
}

TEST_F(SkillTargetingTest, ATargetFollowsItsActorAndThenStandsForItsLastPlace) {
    Actor& wolf = SpawnWolf(0, 5);
    Skill& skill = MakeSkill<Skill>("");
    skill.Fire();
    const SkillTarget& target = *skill.GetTargets().at(0);
    EXPECT_EQ(LogicUniqueId::NewId(), target.GetId() + 1);

    wolf.GetNode().SetPosition({1, 0, 6});
    wolf.Destroy();
    SpawnWolf(9, 9);

    EXPECT_EQ(target.GetActor(), nullptr);
    // The wolf stood at (0, 0, 5) when the skill was cast, so the target followed the move and
    // kept the place where the wolf ended.
    EXPECT_EQ(target.GetPosition(), Vector3(1, 0, 6));
    TargetTracker& tracker =
        skill.AddDartWithTrackTarget("Bolt", Vector3::Zero, target, 1)->GetTracker();
    EXPECT_TRUE(tracker.IsFixed());
    EXPECT_EQ(tracker.GetPosition(), Vector3(1, 2, 6)) << "the hit point";
}

TEST_F(SkillTargetingTest, AnExclusionEndsWithItsActor) {
    Actor& wolf = SpawnWolf(0, 5);
    ExcludedTargets excluded;
    excluded.Add(wolf);
    excluded.Add(wolf);

    wolf.Destroy();
    excluded.Add(wolf);

    // The list is still alive here, so it is the wolf's end that clears the entry and the handler,
    // despite the double add and the late one.
    EXPECT_TRUE(excluded.GetActors().IsEmpty());
    EXPECT_FALSE(wolf.OnDestroy.HasHandlers());
}

} // namespace
} // namespace Wallkeep::AppCore
