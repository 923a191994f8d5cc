/*
 * Checks the buffs that change, absorb, dodge or deal damage, and those that restore or use up
 * blood and magic. Most tests run a table of cases: give a kind with its fields, cause hits with
 * `Hit` or let time pass with `Step`, then compare the blood with a number worked out by hand. The
 * values sit on both sides of a limit where there is one. Actors have 1000 blood, and a frame
 * lasts 0.033 s, so an interval of 0.33 s ticks on every tenth frame.
 */
#include "fight_core/darts/dart.h"
#include "fight_core/skills/skill.h"
#include "tests/fight_core/buffs/buff_test.h"

namespace Wallkeep::AppCore {
namespace {

using Models::CharacterEffectStyle;
using Models::CharacterType;
using testing::ElementsAre;
using testing::IsEmpty;

using DamageBuffsTest = BuffTest;

TEST_F(DamageBuffsTest, ModifiersChangeAHitOnlyWhileTheyAreHeld) {
    const std::string darts = R"("MatchDarts": ["Arrow"], )";
    // `time` is the limit in seconds that the arrow's age of about 1.3 s is held against: below
    // 1.5 "ImpactLightWaveBuff" adds `Factor1` (110), and past 1 it adds `Factor2` (120).
    const auto params = [](const char* time) {
        return R"("FloatParams": [{"Name": "Factor1", "Value": 0.1}, {"Name": "Factor2", "Value": 0.2},
                                  {"Name": "Factor3", "Value": 0.5}, {"Name": "Time", "Value": )" +
               std::string(time) + "}]";
    };
    // The wolf has half its blood, is "Warm" and stands 14.5 from the wall. The arrow is 1.3 s old,
    // and has hit twice and bounced once.
    const struct {
        std::string Kind;
        std::string Fields;
        float WithDart;
        // Half the blood meets a limit of 0.5 but not one of 0.51. The break out then doubles the
        // hit, as the hero's `BreakOut` is 2. The two distance kinds further down, in contrast, do
        // nothing at exactly 14.5.
        float WithoutDart;
    } cases[] = {
        {"BloodUpperBreakOutBuff", R"("Delta": 0.5)", 200, 200},
        {"BloodUpperBreakOutBuff", R"("Delta": 0.51)", 100, 100},
        {"BloodUpperDamageDeepenBuff", R"("Delta": 0.5, "ExtraDelta": 0.3)", 130, 130},
        {"BloodUpperDamageDeepenBuff", R"("Delta": 0.51, "ExtraDelta": 0.3)", 100, 100},
        {"InsideDamageDeepenBuff", R"("Delta": 0.5, "Distance": 14.6)", 150, 150},
        {"InsideDamageDeepenBuff", R"("Delta": 0.5, "Distance": 14.5)", 100, 100},
        {"OutsideDamageDeepenBuff", R"("Delta": 0.5, "Distance": 14.4)", 150, 150},
        {"OutsideDamageDeepenBuff", R"("Delta": 0.5, "Distance": 14.5)", 100, 100},
        {"DamageDeepenWithMatchBuff", darts + R"("Delta": 0.5, "MatchBuffs": ["W*"])", 150, 100},
        {"DamageDeepenWithMatchBuff", darts + R"("Delta": 0.5, "MatchBuffs": ["Cold"])", 100, 100},
        {"DartBounceDamageDeepenBuff", darts + R"("Delta": 0.2, "IsDeltaFactor": true)", 120, 100},
        {"DartHitDamageDeepenBuff", darts + R"("Delta": 0.2, "IsDeltaFactor": true)", 140, 100},
        {"DartHitDamageDeepenBuff", R"("MatchDarts": ["Bolt"], "Delta": 0.2)", 100, 100},
        {"ImpactLightWaveBuff", darts + params("1.5"), 110, 100},
        {"ImpactLightWaveBuff", darts + params("1"), 120, 100},
        {"PowerLightWaveBuff", darts + params("0"), 130, 100},
        {"PowerLightWaveBuff",
         darts +
             R"("FloatParams": [{"Name": "Factor2", "Value": 9}, {"Name": "Factor3", "Value": 0.5}])",
         150, 100},
        {"MulDamageByBuff", R"("Delta": -0.2)", 80, 80},
    };
    // The flight comes first because "Warm" lasts just 1 s and would be over after these 40
    // frames, which are 1.32 s. By then the arrow, at 10 units a second, is past both wolves, so
    // `DartHitDamageDeepenBuff` counts two hits: 100 * (1 + 2 * 0.2) = 140.
    Dart& arrow = Shoot();
    Step(40);
    arrow.NotifyBounce();
    BuildWall();
    Wolf->AddBuff("Warm");
    // A second "Warm" shows that `DamageDeepenWithMatchBuff` adds its 0.5 once and not for each
    // matching buff: 150, not 200.
    Wolf->AddBuff("Warm");
    const auto hit = [&](Dart* dart) {
        // Set back before each hit, since the limits on blood are compared with what the wolf has
        // at that moment.
        Wolf->GetCharacters().SetCurrentBlood(500);
        return Hit(*Wolf, 100, {.Dart = dart});
    };
    for (const auto& [kind, fields, withDart, withoutDart] : cases) {
        SCOPED_TRACE(kind + fields);
        // `MulDamageByBuff` changes what its carrier suffers, so it goes to the wolf. The others
        // change what their carrier deals.
        const auto buff = Give(kind == "MulDamageByBuff" ? *Wolf : *Hero, kind, fields);
        EXPECT_NEAR(hit(&arrow), withDart, 1e-3);
        EXPECT_NEAR(hit(nullptr), withoutDart, 1e-3);
        buff->Destroy();
        EXPECT_EQ(hit(&arrow), 100);
    }
}

TEST_F(DamageBuffsTest, AMonsterAtTheWallStrikesWithTheBloodItHasLeft) {
    Actor& wall = BuildWall();
    Give(*Wolf, "ArrivedCityWallFireNormalBuff", R"("Delta": 0.3)");
    Wolf->GetCharacters().SetCurrentBlood(500);
    Wolf->OnArrivedCityWall(*Wolf);
    // The strike is scaled by the share of blood left: 100 * 500 / 1000 = 50. "Jab" below is an
    // ordinary cast and takes its full 10.
    EXPECT_EQ(BloodOf(wall), 950);
    Cast(*Wolf, "Jab", wall);
    EXPECT_EQ(BloodOf(wall), 940);

    Give(*FarWolf, "ArrivedCityWallFireNormalWithBlewBuff", R"("Delta": 0.3)");
    FarWolf->GetCharacters().SetCurrentBlood(100);
    bool hasBlown = false;
    FarWolf->OnBlew += [&](Actor&) { hasBlown = true; };
    FarWolf->OnArrivedCityWall(*FarWolf);
    // `Delta` is the lowest share: with 100 of 1000 blood the strike counts as 0.3 and not 0.1, so
    // 940 - 30 = 910. The wolf blows up in doing so.
    EXPECT_NEAR(BloodOf(wall), 910, 1e-3);
    EXPECT_TRUE(FarWolf->IsDestroyed());
    EXPECT_TRUE(hasBlown);
}

TEST_F(DamageBuffsTest, ShieldsAndCapsAbsorbHits) {
    // `Taken` is the blood lost to hits of 30, 130 and 250 in turn. A blood shield of 100 swallows
    // the first, has 70 left for the second (130 - 70 = 60) and is then used up. `ShieldBuff`
    // counts whole charges: 2.9 stops two hits, while 0.9 stops none and the buff stays. The cap
    // is 0.1 * 1000 = 100.
    const struct {
        std::string Kind;
        std::string Fields;
        std::vector<float> Taken;
        bool IsUsedUp;
    } cases[] = {
        {"BloodShieldBuff", R"("Delta": 100)", {0, 60, 250}, true},
        {"BloodShieldBuff", R"("Delta": 30)", {0, 130, 250}, true},
        {"ShieldBuff", R"("Delta": 2.9)", {0, 0, 250}, true},
        {"ShieldBuff", R"("Delta": 0.9)", {30, 130, 250}, false},
        // More charges than an int holds.
        {"ShieldBuff", R"("Delta": 1e10)", {0, 0, 0}, false},
        {"LimitMaxDamageBuff", R"("Delta": 0.1, "IsDeltaFactor": true)", {30, 100, 100}, false},
        {"InvincibleBuff", "", {0, 0, 0}, false},
        {"PhysicalImmunityBuff", "", {0, 0, 0}, false},
        {"MagicImmunityBuff", "", {30, 130, 250}, false},
    };
    for (const auto& [kind, fields, taken, isUsedUp] : cases) {
        // A new wolf for each case, so that neither lost blood nor a buff that stays is carried
        // over.
        Actor& wolf = Spawn("Wolf", 1);
        const auto buff = Give(wolf, kind, fields);
        // The braces matter: they guarantee that the hits happen from left to right, which the
        // shields depend on.
        EXPECT_EQ((std::vector{Hit(wolf, 30), Hit(wolf, 130), Hit(wolf, 250)}), taken)
            << kind << fields;
        EXPECT_EQ(!buff, isUsedUp) << kind << fields;
    }
}

TEST_F(DamageBuffsTest, AWallShieldWithMoreChargesThanAnIntHoldsStopsEveryHit) {
    Actor& wall = BuildWall();
    // The hero carries this shield, yet it is the wall's hits that it stops, even one as large as
    // all of the wall's blood.
    const auto shield = Give(*Hero, "CityWallShieldBuff", R"("Delta": 1e10)");
    EXPECT_EQ((std::vector{Hit(wall, 10), Hit(wall, 1000)}), (std::vector{0.0f, 0.0f}));
    EXPECT_TRUE(shield);
}

TEST_F(DamageBuffsTest, ADodgeDrawsOnlyForMatchingSkillsAndFires) {
    // `Delta` of 1 makes the dodge certain. The plain hit and "Jab" do not match and take 10 each,
    // which leaves 980. "Punch" is dodged and sets off "Zap", which has no enemy within its 3
    // units and so lists no hits.
    GiveZapping(*Wolf, "RandomAvoidDamageFireBuff", R"("Delta": 1, "MatchSkills": ["Punch"])");
    EXPECT_EQ(CountDraws([&] { Hit(*Wolf, 10); }), 0);
    Cast(*Hero, "Jab", *Wolf);
    Hero->GetNormalSkill()->Fire(*Wolf);
    EXPECT_EQ(BloodOf(*Wolf), 980);
    EXPECT_THAT(TakeCasts(), ElementsAre("Zap at 10"));
}

TEST_F(DamageBuffsTest, ReducingNegativeEffectsAlsoResetsTheBlood) {
    Wolf->GetCharacters().AddEffect(CharacterType::AttackForce, -40,
                                    CharacterEffectStyle::Absolute);
    Wolf->GetCharacters().AddEffect(CharacterType::AttackForce, 4, CharacterEffectStyle::Absolute);
    const auto buff =
        Give(*Wolf, "ReduceNegativeEffectBuff", R"("Delta": 0.5, "IsDeltaFactor": true)");
    // Only the loss is halved: 100 - 40 * 0.5 + 4 = 84. Once the buff is gone the full loss is
    // back: 100 - 40 + 4 = 64.
    EXPECT_EQ(ForceOf(*Wolf), 84);
    EXPECT_EQ(BloodOf(*Wolf), 0);
    buff->Destroy();
    EXPECT_EQ(ForceOf(*Wolf), 64);
}

TEST_F(DamageBuffsTest, PeriodicAndOneShotKindsChangeBloodAndMagic) {
    const std::string ticks = R"(, "Interval": 0.33)";
    // The carrier starts with 500 of 1000 blood and 50 of 100 magic. Every hit that may, breaks
    // out.
    const struct {
        std::string Kind;
        std::string Fields;
        float Blood;
        float Magic;
    } cases[] = {
        {"DamageBuff",
         R"("BaseDamage": 10, "DamageFactors": [{"Type": "Blood", "Value": 0.005}])" + ticks, 440,
         50},
        {"DamageByBloodBuff", R"("Delta": 0.1, "IsDeltaFactor": true)" + ticks, 300, 50},
        {"UpperDamageBuff", R"("Delta": 0.1, "ExtraDelta": 0.6)" + ticks, 380, 50},
        {"UpperDamageBuff", R"("Delta": 0.1, "ExtraDelta": 2)" + ticks, 300, 50},
        {"TreatBuff", R"("Delta": 0.25, "IsDeltaFactor": true)" + ticks, 750, 50},
        {"RestoreBloodBuff", ticks.substr(1), 540, 50},
        {"RestoreMagicBuff", ticks.substr(1), 500, 56},
        {"CostMagicBuff", ticks.substr(1), 500, 36},
        {"CostMagicWithDurationBuff", ticks.substr(1), 500, 43},
    };
    AddActors(R"({"Mage": {"BaseCharacters": {"Blood": 1000, "Magic": 100, "BloodRestore": 0.1,
                                              "MagicRestore": 3, "MagicCost": 7, "Duration": 1}}})");
    Hero->GetCharacters().SetBreakOutRate(1);
    for (const auto& [kind, fields, blood, magic] : cases) {
        Actor& mage = Spawn("Mage", 1);
        mage.GetCharacters().SetCurrentBlood(500);
        mage.GetCharacters().SetCurrentMagic(50);
        Give(mage, kind, fields);
        // Twenty frames are 0.66 s: two ticks at the plain interval.
        Step(20);
        EXPECT_NEAR(BloodOf(mage), blood, 1e-3) << kind << fields;
        EXPECT_EQ(mage.GetCharacters().GetCurrentMagic(), magic) << kind;
    }
}

TEST_F(DamageBuffsTest, TreatAnnouncesWhatWasAskedAndRestoreWhatWasGained) {
    std::vector<float> announced;
    const auto note = [&](Actor&, Buff&, Actor&, float blood) { announced.push_back(blood); };
    Wolf->OnBuffTreatedBy += note;
    Wolf->OnBuffBloodRestoreBy += note;
    Hit(*Wolf, 10);

    // With treatment disabled the 70 are announced but heal nothing, so the 10 lost to the hit are
    // still there to be restored.
    Give(*Wolf, "DisableTreatBuff");
    Give(*Wolf, "TreatBuff", R"("Delta": 70)");
    Give(*Wolf, "RestoreBloodBuff", R"("Interval": 0.033)");
    Step();
    // Until this is set the restoring ticks gain nothing and are not announced. The next one gains
    // just the 10 that are lacking, however much it could give.
    Wolf->GetCharacters().SetBloodRestore(0.1f);
    Step();
    EXPECT_THAT(announced, ElementsAre(70, 10));
}

TEST_F(DamageBuffsTest, KindsThatKillTheirCarrierSurviveItsDestruction) {
    // The carrier dies while the buff is being added, so `Give` has nothing left to return.
    EXPECT_FALSE(Give(*Wolf, "DiedBuff"));
    EXPECT_TRUE(Wolf->IsDestroyed());

    const std::pair<const char*, const char*> cases[] = {
        {"SuicideBuff", R"(, "Duration": 0.33)"},
        {"DiedOnRemoveBuff", R"(, "Duration": 0.33)"},
        {"DamageBuff", R"(, "Interval": 0.33, "IntervalTimes": 1, "BaseDamage": 5000)"}};
    for (const auto& [kind, fields] : cases) {
        const Handle<Actor> wolf = &Spawn("Wolf", 1);
        // Effects, a child and a cast on removal give the buff plenty to take back at the moment
        // its carrier is destroyed. The wolf lives through nine frames and dies in the tenth, when
        // the 0.33 s are up.
        GiveZapping(*wolf, kind,
                    TenMoreForce + R"(, "FireMode": "Removed", "ChildBuffs": ["Warm"])" + fields);
        Step(9);
        EXPECT_TRUE(wolf) << kind;
        Step();
        EXPECT_FALSE(wolf) << kind;
    }
    EXPECT_THAT(GetErrors(), IsEmpty());
}

} // namespace

} // namespace Wallkeep::AppCore
