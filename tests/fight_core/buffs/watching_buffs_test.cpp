/*
 * Checks buffs that wait for something in the fight, such as a change of blood, the end of a
 * cool-down, a walk or a mate's deed, and then cast, heal, summon or change values. The tests set
 * the watched value directly or step time, and read the casts, force or blood that result. Where a
 * buff could outlive the actor it watches, that actor is destroyed and its object is brought back
 * as a different one, so that a leftover subscription would show.
 */
#include "fight_core/skills/skill.h"
#include "tests/fight_core/buffs/buff_test.h"

namespace Wallkeep::AppCore {
namespace {

using Models::CharacterEffectStyle;
using Models::CharacterType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class WatchingBuffsTest : public BuffTest {
protected:
    /// How many casts each of these changes of the actor's blood brings.
    std::vector<int> CastsAtBlood(Actor& actor, std::initializer_list<float> bloods) {
        std::vector<int> counts;
        for (const float blood : bloods) {
            actor.GetCharacters().SetCurrentBlood(blood);
            // Reading the casts empties them, so each count belongs to one change. Casts left over
            // from before the call would fall into the first count.
            counts.push_back(static_cast<int>(TakeCasts().size()));
        }
        return counts;
    }

    // Matches Bear and GreatBear alike, and gives null when neither is in the fight. Callers that
    // expect a summon dereference the result at once.
    Actor* FindBear() {
        for (Actor* actor : GetFight().GetActors().GetValues()) {
            if (actor->GetDefine().Name.ends_with("Bear")) {
                return actor;
            }
        }
        return nullptr;
    }
};

TEST_F(WatchingBuffsTest, BloodThresholdsFireOncePerCrossing) {
    GiveZapping(*Hero, "BloodLowerFireBuff", R"("Delta": 0.3, "IsDeltaFactor": true)");
    // 300 itself already counts as low, and 200 is no new crossing. The rise to 400 arms the buff
    // again, so 280 fires.
    EXPECT_THAT(CastsAtBlood(*Hero, {400, 300, 200, 400, 280}), ElementsAre(0, 1, 0, 0, 1));
    GiveZapping(*Wolf, "BloodUpperFireBuff", R"("Delta": 300)");
    // The upper bound is strict: 300 is not above 300 and only arms the buff again, while 301
    // fires.
    EXPECT_THAT(CastsAtBlood(*Wolf, {900, 800, 300, 301}), ElementsAre(1, 0, 0, 1));
}

TEST_F(WatchingBuffsTest, WallBloodFiresOncePerStepAndCarriesTheRest) {
    Actor& wall = BuildWall();
    const auto loss =
        GiveZapping(*Hero, "CityWallBloodLossFireBuff", R"("Delta": 0.1, "IsDeltaFactor": true)");
    // From 1000, the drop to 650 holds three steps of 100 and leaves 50 over. The rise to 900
    // brings nothing and keeps that 50; the 50 lost at 850 completes a step, and the 50 lost at
    // 800 waits for the next.
    EXPECT_THAT(CastsAtBlood(wall, {650, 900, 850, 800}), ElementsAre(3, 0, 1, 0));
    loss->Destroy();
    GiveZapping(*Hero, "CityWallBloodLossFireBuff", R"("Delta": 100)");
    // A step of 0 or of 1e-20 must bring no cast at all, although any loss would hold a huge
    // number of such steps.
    GiveZapping(*Wolf, "CityWallBloodLossFireBuff", R"("Delta": 0)");
    GiveZapping(*Wolf, "CityWallBloodLossFireBuff", R"("Delta": 1e-20)");
    // The loss of 50 is short of the Hero's new step of 100. The 50 left over in the destroyed
    // buff is not handed on.
    EXPECT_THAT(CastsAtBlood(wall, {750}), ElementsAre(0));

    GiveZapping(*Hero, "CityWallBloodRestoreFireBuff", R"("Delta": 100)");
    wall.Treat(*Hero, 900);
    // The wall is at 750 and can take only 250 of the 900, which makes two full steps of 100.
    EXPECT_THAT(TakeCasts(), SizeIs(2));
}

TEST_F(WatchingBuffsTest, ALowWallAppliesEffects) {
    Actor& wall = BuildWall();
    // Custom keeps the effect from counting as soon as the buff is given; it waits until the wall
    // is at 300 or lower.
    const std::string fields = TenMoreForce + R"(, "CharacterEffectMode": "Custom", "Delta": 300)";
    Give(*Hero, "CityWallBloodLowerApplyEffectBuff", fields);
    const auto keeping = Give(*Wolf, "CityWallBloodLowerApplyEffectBuff",
                              fields + R"(, "IsKeepCharacterEffect": true)");
    EXPECT_EQ(ForceOf(*Hero), 100);
    CastsAtBlood(wall, {300, 200});
    // The second drop within the low range must not add the effect again: 110, not 120.
    EXPECT_EQ(ForceOf(*Hero), 110);
    CastsAtBlood(wall, {301});
    EXPECT_EQ(ForceOf(*Hero), 100);
    // With IsKeepCharacterEffect the effect stays after the wall has risen above the bound, and
    // goes only with the buff.
    EXPECT_EQ(ForceOf(*Wolf), 110);
    keeping->Destroy();
    EXPECT_EQ(ForceOf(*Wolf), 100);
}

TEST_F(WatchingBuffsTest, WallKindsLeaveADestroyedWallAlone) {
    Actor& wall = BuildWall();
    const auto shield = Give(*Hero, "CityWallShieldBuff", R"("Delta": 1)");
    EXPECT_EQ(Hit(*Hero, 10), 10);
    EXPECT_EQ(Hit(wall, 10), 0);
    // A Delta of 1 is used up by the one hit on the wall; the hit on the Hero before it went
    // through in full and cost nothing.
    EXPECT_FALSE(shield);

    Give(*Hero, "CityWallShieldBuff", R"("Delta": 1)");
    GiveZapping(*Hero, "CityWallBloodLossFireBuff", R"("Delta": 1)");
    GiveZapping(*Hero, "CityWallBloodRestoreFireBuff", R"("Delta": 1)");
    wall.Destroy();
    Actor& next = Spawn("Wolf", 1);
    // The Wolf has to take over the wall's object for this to test anything: a buff still tied to
    // that address would shield the hit, or cast when the Wolf loses and regains 10.
    ASSERT_EQ(&next, &wall);
    EXPECT_TRUE(Give(*Hero, "CityWallShieldBuff", R"("Delta": 1)"));
    EXPECT_EQ(Hit(next, 10), 10);
    next.Treat(next, 10);
    EXPECT_THAT(TakeCasts(), IsEmpty());
}

TEST_F(WatchingBuffsTest, ExtraCastsFollowTheCoolDowns) {
    // A draw is taken at the end of each cool-down that belongs to no series.
    const struct {
        std::string Kind;
        std::string Rate;
        std::string Skill;
        // Casts counted right after Fire, then after 10, 20 and 30 steps.
        std::vector<int> CastsByCoolDown;
    } cases[] = {
        {"DualFireBuff", "1", "Nova", {1, 1, 0, 0}},   {"DualFireBuff", "0", "Nova", {1, 0, 0, 0}},
        {"TripleFireBuff", "1", "Nova", {1, 1, 1, 0}}, {"DualFireBuff", "1", "Zap", {2, 0, 0, 0}},
        {"TripleFireBuff", "1", "Zap", {3, 0, 0, 0}},
    };
    for (const auto& [kind, rate, skillName, castsByCoolDown] : cases) {
        SCOPED_TRACE(kind + rate + skillName);
        Restart();
        Give(*Hero, kind, R"("FireRate": )" + rate);
        Skill& skill = *Hero->AddSpecialSkill(skillName);
        int casts = 0;
        const Subscription counting = Hero->OnSkillFire.Subscribe([&](auto&&...) { ++casts; });
        Hero->GetCharacters().SetCurrentMagic(0);

        std::vector<int> counts;
        const int draws = CountDraws([&] {
            skill.Fire();
            for (int i = 0; i < 4; ++i) {
                // Taken before the step, so that the first count holds what Fire itself casts.
                counts.push_back(std::exchange(casts, 0));
                Step(10);
            }
        });
        EXPECT_EQ(counts, castsByCoolDown);
        // One draw decides the whole series, and the extra casts draw no further ones. With Nova
        // they come one per cool-down, with Zap all at once.
        EXPECT_EQ(draws, 1);
        EXPECT_EQ(Hero->GetCharacters().GetCurrentMagic(), rate == "1" ? 100 : 0);
    }
}

TEST_F(WatchingBuffsTest, ConversionsFollowTheirSource) {
    Characters& hero = Hero->GetCharacters();
    const auto convert =
        Give(*Hero, "CharacterEffectConvertBuff",
             R"("FromCharacterType": "AttackForce", "ToCharacterType": "BaseDefense")");
    EXPECT_EQ(ValueOf(*Hero, CharacterType::BaseDefense), 100);
    hero.SetAttackForce(130);
    EXPECT_EQ(ValueOf(*Hero, CharacterType::BaseDefense), 130);
    convert->Destroy();
    EXPECT_EQ(ValueOf(*Hero, CharacterType::BaseDefense), 0);

    Give(*Hero, "OverflowBreakOutRateConvertBuff", R"("Delta": 2, "IsDeltaFactor": true)");
    // BreakOut is 2 without overflow. A rate of 1.25 is 0.25 over 1, and times 2 that adds 0.5.
    // The drop to 0.9 leaves the 0.5 standing, and 1.5 replaces it with 1 instead of adding to it.
    for (const auto& [rate, breakOut] :
         {std::pair(1.0f, 2.0f), {1.25f, 2.5f}, {0.9f, 2.5f}, {1.5f, 3.0f}}) {
        hero.SetBreakOutRate(rate);
        EXPECT_EQ(ValueOf(*Hero, CharacterType::BreakOut), breakOut) << rate;
    }
}

TEST_F(WatchingBuffsTest, StateEffectsHoldInTheirStateOnly) {
    const auto standing =
        Give(*Hero, "StandEffectBuff", TenMoreForce + R"(, "CharacterEffectMode": "Custom")");
    // Without Custom the effect counts from the start, and walking adds it a second time: 100 + 10
    // + 10.
    Give(*Wolf, "WalkEffectBuff", TenMoreForce);
    const auto forces = [&] { return std::vector{ForceOf(*Hero), ForceOf(*Wolf)}; };
    EXPECT_THAT(forces(), ElementsAre(110, 110));

    Hero->WalkTo(Vector3(1, 0, 0));
    Wolf->WalkTo(Vector3(1, 0, 10));
    Step(2);
    EXPECT_THAT(forces(), ElementsAre(100, 120));
    Step(20);
    EXPECT_THAT(forces(), ElementsAre(110, 110));
    standing->Destroy();
    EXPECT_EQ(ForceOf(*Hero), 100);
}

TEST_F(WatchingBuffsTest, MatesAreThePlainHeroesOfTheUnionNowAndLater) {
    AddActors(R"({"Champion": {"Type": "Hero, Elite"}})");
    Actor& wall = BuildWall();
    wall.GetCharacters().SetCurrentBlood(100);
    GiveZapping(*Hero, "FireWhenMateMagicBreakOutBuff");
    const auto healing = Give(wall, "CityWallRestoreBloodWhenMateMagicBreakOutBuff",
                              R"("Delta": 0.1, "IsDeltaFactor": true)");
    const auto breakOut = [&](Actor& actor) {
        // A rate of 1 makes the break-out certain.
        actor.GetCharacters().SetMagicBreakOutRate(1);
        actor.AddMagic(1);
        return TakeCasts().size();
    };

    Actor& mate = Spawn("Hero", 0);
    // The mate's rate has not been raised yet. A cast from this call would be counted together
    // with the Hero's on the next line.
    mate.AddMagic(1);
    EXPECT_EQ(breakOut(*Hero), 1u);
    EXPECT_EQ(breakOut(mate), 1u);
    // 100 at the start, plus 0.1 of 1000 for the Hero's break-out and the same for the mate's. The
    // mate joined after both buffs were given.
    EXPECT_EQ(BloodOf(wall), 300);
    EXPECT_EQ(breakOut(Spawn("Champion", 0)), 0u);

    GiveZapping(*Hero, "FireWhenMateKillBuff");
    Wolf->Kill(mate, {});
    // The Wolf is the one killed: the cast lands where it stood, at 10, and hits only the actor at
    // 12.
    EXPECT_THAT(TakeCasts(), ElementsAre("Zap at 10 hits 12"));

    mate.Destroy();
    // Spawns until the destroyed mate's object is handed out again, this time in union 1, where it
    // must no longer count as a mate.
    while (&Spawn("Hero", 1, {0, 0, 40}) != &mate) {
    }
    EXPECT_EQ(breakOut(mate), 0u);
    healing->Destroy();
    breakOut(*Hero);
    EXPECT_EQ(BloodOf(wall), 300);
}

TEST_F(WatchingBuffsTest, ASummonIsUsedUpByTicksAndAttacksAndThenReplaced) {
    AddActors(R"({"GreatBear": {"BaseCharacters": {"Blood": 10, "AttackForce": 5}}})");
    const std::string fields =
        R"("Interval": 0.33, "FloatParams": [{"Name": "Seconds", "Value": 3}],
        "StringParams": [{"Name": "CallActor1", "Value": "Bear"}, {"Name": "CallOffset", "Value": "1,0,2"},
                         {"Name": "CallActor2", "Value": "GreatBear"}])";
    Give(*Hero, "CallBuff", fields)->Destroy();
    // The summon comes and goes with its buff.
    EXPECT_EQ(FindBear(), nullptr);

    const auto buff = Give(*Hero, "CallBuff", fields);
    const Actor& first = *FindBear();
    EXPECT_EQ(first.GetNode().GetPosition(), Vector3(1, 0, 2));
    EXPECT_EQ(first.GetUnion(), 0);
    Step(20);
    // Casting Jab leaves the summon alone, whereas the normal attack after it uses up what the 20
    // steps have left.
    Cast(*Hero, "Jab", *Wolf);
    EXPECT_TRUE(first.IsValidState());
    Hero->GetNormalSkill()->Fire(*Wolf);
    EXPECT_FALSE(first.IsValidState());

    Step(40);
    EXPECT_EQ(FindBear()->GetDefine().Name, "GreatBear");
    // The GreatBear's own 5 plus 100, as much as the Hero's force.
    EXPECT_EQ(ForceOf(*FindBear()), 105);
    buff->Destroy();
    EXPECT_EQ(FindBear(), nullptr);

    // A summon whose destruction has been put off stays with the queue.
    const auto again = Give(*Hero, "CallBuff", fields);
    // A handle, because it can still tell whether the actor exists after the fight has stopped
    // listing it.
    const Handle<Actor> waiting = FindBear();
    waiting->DelayDestroy();
    again->Destroy();
    EXPECT_TRUE(waiting);
    EXPECT_EQ(FindBear(), nullptr);
}

} // namespace

} // namespace Wallkeep::AppCore
