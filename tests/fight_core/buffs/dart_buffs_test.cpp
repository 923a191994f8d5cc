/*
 * Plays short fights to pin down how buffs follow darts, swap the darts of skills and hold links.
 * Each test gives a buff through the fixture, shoots or casts, steps time by hand, and then reads
 * the collected casts, the Hero's force or subscribed events. Whether a dart was shot before or
 * after the buff can decide the result, so the order of Shoot and Give is part of those cases.
 * Several tests go on after destroying the buff, to show what it takes back and what stays.
 */
#include "fight_core/darts/dart.h"
#include "fight_core/links/link.h"
#include "fight_core/skills/skill.h"
#include "tests/fight_core/buffs/buff_test.h"

namespace Wallkeep::AppCore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using DartBuffsTest = BuffTest;

TEST_F(DartBuffsTest, EachMatchingDartSplitsOnceAfterItsTime) {
    Shoot();
    Step(10);
    GiveZapping(*Hero, "BallLightningSplitBuff",
                R"("MatchDarts": ["Arrow"], "FloatParams": [{"Name": "Time", "Value": 0.5}])");
    Shoot();
    Shoot("Bolt");
    Shoot().Finish(true);
    Step(8);
    // Reading the casts also empties them, so the "Zap at 5" found after 70 more steps is a second
    // cast and not this one seen again.
    EXPECT_THAT(TakeCasts(), ElementsAre("Zap at 5"));
    Step(70);
    EXPECT_THAT(TakeCasts(), ElementsAre("Zap at 5"));
}

TEST_F(DartBuffsTest, AScanCoversThePathInSteps) {
    Dart& arrow = Shoot();
    const auto scan = GiveZapping(*Hero, "DartPathScanBuff",
                                  R"("MatchDarts": ["*"], "Interval": 0.33, "Distance": 10)");
    Step(10);
    // The path runs from 0 to 20 and is sampled every 10 units with both ends included. Once its
    // end is moved back to 19, the sample at 20 drops out and the next scan stops at 10.
    EXPECT_THAT(TakeCasts(), ElementsAre("Zap at 0", "Zap at 10 hits 10 12", "Zap at 20"));
    arrow.GetTracker().SetPosition({0, 0, 19});
    Step(10);
    EXPECT_THAT(TakeCasts(), ElementsAre("Zap at 0", "Zap at 10 hits 10 12"));

    scan->Destroy();
    // Without a Distance there is one cast, at the start of the path. The first scan has to be
    // gone by now, or its casts would land in the same list.
    GiveZapping(*Hero, "DartPathScanBuff", R"("MatchDarts": ["*"], "Interval": 0.33)");
    Step(10);
    EXPECT_THAT(TakeCasts(), ElementsAre("Zap at 0"));
    arrow.Finish(true);
    Step(20);
    EXPECT_THAT(TakeCasts(), IsEmpty());
}

TEST_F(DartBuffsTest, ExtraBuffsLastAsLongAsTheirDartAndADartThatIsOlderStaysUnwatched) {
    Define("Boost", "Buff", TenMoreForce);
    Dart& older = Shoot();
    const auto buff = GiveZapping(*Hero, "DartOwnedExtraBuff",
                                  R"("MatchDarts": ["Arrow"], "ExtraBuffs": ["Boost"],
                                                                  "FireMode": "MatchDartFinish")");
    Shoot();
    Shoot("Bolt");
    // The Hero's own 100 plus 10 for each arrow, the one shot before the buff included; the Bolt
    // doesn't match.
    EXPECT_EQ(ForceOf(*Hero), 120);

    // The older arrow takes its Boost with it when it ends, but its finish is not one that
    // MatchDartFinish casts for.
    older.Finish(true);
    Step();
    EXPECT_EQ(ForceOf(*Hero), 110);
    EXPECT_THAT(TakeCasts(), IsEmpty());
    buff->Destroy();
    EXPECT_EQ(ForceOf(*Hero), 100);
}

TEST_F(DartBuffsTest, ADartOfTheBuffsOwnCastGetsOneContextAtTheAddAndNoneAtTheRemoval) {
    Define("Boost", "Buff", TenMoreForce);
    const std::string fields =
        R"("MatchDarts": ["*"], "ExtraBuffs": ["Boost"], "Skills": ["Bow"], "FireRate": 1, )";
    const auto buff = Give(*Hero, "DartOwnedExtraBuff", fields + R"("FireMode": "Added")");
    // The Bow cast made by the add shoots a dart itself, and that dart must bring Boost once: 110,
    // not 120.
    EXPECT_EQ(ForceOf(*Hero), 110);
    buff->Destroy();

    int added = 0;
    Hero->OnBuffAdded += [&](Actor&, Buff&) { ++added; };
    Step();
    // The count spans both the add and the removal, so a Boost for the dart shot by the removal's
    // cast would raise it.
    Give(*Hero, "DartOwnedExtraBuff", fields + R"("FireMode": "Removed")")->Destroy();
    EXPECT_EQ(added, 1);
}

TEST_F(DartBuffsTest, ADartTurnsToTheNextTargetWithTheFlightItHasLeft) {
    // Puts the second target 4 units beside the Wolf, within the Distance of 5.
    FarWolf->GetNode().SetPosition({4, 0, 10});
    Give(*Hero, "DartToNearestTargetBuff",
         R"("MatchDarts": ["*"], "MatchDartHitTimes": 1, "Distance": 5)");
    Dart& arrow = Shoot();
    std::vector<Actor*> hits;
    arrow.OnHit += [&](Dart&, Actor& target) { hits.push_back(&target); };
    while (hits.empty()) {
        Step();
    }
    const Vector3 turn = arrow.GetNode().GetPosition();
    // The whole flight is 20 long: an arrow that turns at Z 9.5 must get an end point 10.5 away,
    // so the turn neither adds nor cuts range.
    EXPECT_NEAR(Vector3::Distance(turn, arrow.GetTracker().GetPosition()), 20 - turn.Z, 1e-3);
    Step(20);
    EXPECT_THAT(hits, ElementsAre(Wolf, FarWolf));
}

TEST_F(DartBuffsTest, ACarrierStopsDartsWithAHitBudget) {
    const struct {
        std::string Dart;
        std::string Fields;
        int Hits;
        int Blocks;
    } cases[] = {{"Bolt", "", 1, 1},
                 {"Pin", "", 1, 0},
                 {"Arrow", "", 2, 0},
                 {"Bolt", R"("ExcludeDarts": ["B*"])", 2, 0}};
    for (const auto& [name, fields, expectedHits, expectedBlocks] : cases) {
        Restart();
        // The row with ExcludeDarts shows that a Bolt left alone hits twice, so the single hit in
        // the first row is the carrier's doing. A Pin also hits once, but without a block being
        // reported.
        Give(*Wolf, "DartFinishBuff", fields);
        int hits = 0;
        int blocks = 0;
        const Subscription hitting = Shoot(name).OnHit.Subscribe([&](Dart&, Actor&) { ++hits; });
        const Subscription blocking = Wolf->OnDartBlock.Subscribe([&](Actor&) { ++blocks; });
        Step(45);
        EXPECT_EQ(hits, expectedHits) << name << fields;
        EXPECT_EQ(blocks, expectedBlocks) << name << fields;
    }
}

TEST_F(DartBuffsTest, ReplacedSkillsAndDartsOutlastTheBuff) {
    const Skill& held = *Hero->AddSpecialSkill("Bow");
    const auto buff =
        Give(*Hero, "ReplaceSkillDartBuff", R"("MatchSkills": ["Bow"], "ReplaceDartItems": [
        {"OldDart": "Arr*", "NewDart": "Bolt"}, {"OldDart": "*", "NewDart": "Pin"}])");
    const Skill& later = *Hero->AddSpecialSkill("Bow");
    buff->Destroy();
    // The first matching item wins and is applied once: Arrow becomes Bolt, and "*" doesn't then
    // turn Bolt into Pin.
    EXPECT_EQ(held.GetDart(), "Bolt");
    EXPECT_EQ(later.GetDart(), "Bolt");
    EXPECT_EQ(Hero->GetNormalSkill()->GetDart(), "");
    EXPECT_EQ(Hero->AddSpecialSkill("Bow")->GetDart(), "Arrow");

    Give(*Hero, "ReplaceNormalSkillBuff", R"("NormalSkill": "Jab")")->Destroy();
    EXPECT_EQ(Hero->GetNormalSkill()->GetDefine().Name, "Jab");
}

TEST_F(DartBuffsTest, AChainBreaksWithItsAttackersChannel) {
    const std::function<void()> interruptions[] = {
        [&] { Hero->WalkTo(Vector3(5, 0, 0)); }, [&] { Hero->Died(); },
        [&] { Cast(*Hero, "Jab", *FarWolf); }, [&] { Give(*Hero, "DazeBuff"); },
        [&] {
            Skill& skill = *Hero->AddSpecialSkill("WindUp");
            skill.Fire();
            skill.Cancel();
        }};
    // The entries look up Hero and FarWolf when they are called, so they act on the actors in
    // place after Restart.
    for (const auto& interrupt : interruptions) {
        Restart();
        Handle<Link> link;
        const Subscription linking =
            Hero->OnLinkAdded.Subscribe([&](Actor&, Link& added) { link = &added; });
        const auto chain = Give(*Wolf, "ChainBuff", R"("Link": "Rope")");
        Give(*Hero, "StopAIWalkBuff");
        ASSERT_TRUE(chain && link);
        interrupt();
        EXPECT_FALSE(chain || link) << &interrupt - interruptions;
    }
}

TEST_F(DartBuffsTest, AChainLetsGoOfADestroyedAttackerAndOfAnEndedLink) {
    const auto chain = Give(*Wolf, "ChainBuff", R"("Link": "Rope")");
    Hero->Destroy();
    // The new Hero must get the old one's address: only then would a chain still listening to the
    // destroyed attacker break on the walk that follows.
    ASSERT_EQ(&Spawn("Hero"), Hero);
    Hero->WalkTo(Vector3(5, 0, 0));
    EXPECT_TRUE(chain);

    Handle<Link> link;
    Wolf->OnLinkAdded += [&](Actor&, Link& added) { link = &added; };
    const auto expiring = Give(*Wolf, "FixedChainBuff", R"("Link": "Thread")");
    Step(5);
    // Each added link overwrites `link`, which now refers to this one. Ending the two older buffs
    // must not take it down.
    const auto lasting = Give(*Wolf, "FixedChainBuff", R"("Link": "Rope")");
    expiring->Destroy();
    chain->Destroy();
    Wolf->GetNode().SetPosition({3, 0, 3});
    // A fixed chain stays tied to where the Wolf stood when it was given and doesn't follow the
    // move.
    EXPECT_EQ(link->GetTrackers().back()->GetPosition(), Vector3(0, 0, 10));
    lasting->Destroy();
    EXPECT_FALSE(link);
}

} // namespace

} // namespace Wallkeep::AppCore
