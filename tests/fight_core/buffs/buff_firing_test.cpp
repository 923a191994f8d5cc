/*
 * Tests when a buff casts, which of its skills it picks and where it aims. The tests give a buff,
 * set off triggers by hand or let frames pass, and compare the casts taken since the last look. A
 * cast reads as the skill, the z it was cast at and, after "hits", the z of everyone it struck, so
 * the hero is at 0 and the wolf at 10 unless moved. Several tests also count random draws, because
 * the logic shares one generator and a needless draw would shift everything after it.
 */
#include <functional>

#include "common/defines/define_manager.h"
#include "common/random/logic_random.h"
#include "fight_core/darts/dart.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "fight_core/skills/skill.h"
#include "platform/engine/platform.h"
#include "tests/fight_core/buffs/buff_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::AppCore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class BuffFiringTest : public BuffTest {
protected:
    void ApplyCard(Actor& actor, std::string_view level) {
        // The define is dereferenced without a check, so the level has to exist.
        GetFight().NotifyApplySkillCard(
            &actor, *DefineManager::Instance().GetDefine<SkillCardLevelDefine>(level));
    }

    /// Puts the hero through everything that can trigger a buff, and tells what each step cast.
    Texts RunEveryTrigger(const std::string& fields) {
        Restart();
        Texts casts;
        // Takes the casts right after each step and puts the step's name before them, so a cast
        // set off by the wrong trigger shows up under that trigger.
        const auto after = [&](const std::string& step) {
            for (const std::string& cast : TakeCasts()) {
                casts.push_back(step + ": " + cast);
            }
        };

        const auto buff = GiveZapping(*Hero, "Buff", fields);
        after("added");
        Hero->GetNormalSkill()->Fire(*Wolf);
        after("punch");
        for (const char* skill : {"Jab", "Crit", "Smash", "Tap"}) {
            Cast(*Hero, skill, *Wolf);
            after(skill);
        }
        Wolf->GetNormalSkill()->Fire(*Hero);
        after("bitten");
        Shoot();
        // Seventy frames are 2.33 s. In that time the arrow ends its path at 20, an Interval of 1
        // fires twice, and a dart interval of 1.65 fires once, at 16, since its second turn would
        // come only at 3.3 s.
        Step(70);
        after("arrow");
        Cast(*Hero, "Slay", Spawn("Bear", 1, {0, 0, 14}));
        after("slay");
        // The first point of magic is added at the usual rate and must trigger nothing. Only the
        // second one, after the rate is set to 1, breaks out.
        Hero->AddMagic(1);
        Hero->GetCharacters().SetMagicBreakOutRate(1);
        Hero->AddMagic(1);
        after("magic");
        ApplyCard(*Hero, "Fire0");
        after("card");
        Hero->OnArrivedCityWall(*Hero);
        after("arrived");
        // The buff stays on the hero through death and rebirth, so the Removed mode fires only at
        // the Destroy below.
        Hero->Died();
        after("died");
        Hero->Born();
        after("born");
        buff->Destroy();
        after("removed");
        return casts;
    }

    /// The names of what a buff casts when it is triggered that often.
    std::string FireTimes(Buff& buff, int times) {
        std::string names;
        for (int i = 0; i < times; ++i) {
            buff.Fire();
            // Only the first cast counts, cut at its first space, so "Zap at 0" becomes "Zap". A
            // dash stands for a trigger without a cast.
            const Texts casts = TakeCasts();
            names += (i == 0 ? "" : " ") +
                     (casts.empty() ? "-" : casts[0].substr(0, casts[0].find(' ')));
        }
        return names;
    }
};

TEST_F(BuffFiringTest, EachModeFiresOnItsOwnTriggerAndNoOther) {
    // Keeps those already struck by the triggering skill or dart out of the new cast: after the
    // punch, "Zap at 0 hits 10" becomes "Zap at 0".
    const std::string excluded = R"(, "ExcludedHitTargetsOnFire": true)";
    const std::string allSkills = R"(, "MatchSkills": ["*"])";
    const std::string firstHit = R"(, "MatchDarts": ["Arr?w"], "MatchDartHitTimes": 1)";
    // Names may hold wildcards, * for any run of characters and ? for one. S* without Slay leaves
    // Smash. ?ap fits Tap and also Zap, yet one cast is expected, because the buff's own cast does
    // not trigger it. Leaving MatchSkills out matches no skill, and match fields without a fire
    // mode do nothing.
    const struct {
        std::string Mode;
        std::string Fields;
        Texts Casts;
    } cases[] = {
        {"None", allSkills + firstHit, {}},
        {"Added", "", {"added: Zap at 0"}},
        {"Removed", "", {"removed: Zap at 0"}},
        {"Interval", R"(, "Interval": 1)", {"arrow: Zap at 0", "arrow: Zap at 0"}},
        {"NormalSkillFire", "", {"punch: Zap at 0 hits 10"}},
        {"NormalSkillFire", excluded, {"punch: Zap at 0"}},
        {"Kill", "", {"slay: Zap at 14 hits 12"}},
        {"Kill", R"(, "MatchTargetType": "Monster, Boss")", {}},
        {"Born", "", {"born: Zap at 0"}},
        {"MatchSkillFire", "", {}},
        {"MatchSkillFire",
         R"(, "MatchSkills": ["S*"], "ExcludeSkills": ["Slay"])",
         {"Smash: Zap at 0"}},
        {"MatchSkillFire", allSkills + R"(, "MatchSkillUsages": ["Normal"])", {"punch: Zap at 0"}},
        {"MatchSkillFireFinish",
         allSkills + R"(, "MatchSkillSpellTypes": ["Fire"])",
         {"Jab: Zap at 0"}},
        {"MatchSkillFireFinish", R"(, "MatchSkills": ["?ap"])", {"Tap: Zap at 0"}},
        {"MatchDartHitWithPosition", firstHit, {"arrow: Zap at 9 hits 10 12"}},
        {"MatchDartHitWithPosition", firstHit + excluded, {"arrow: Zap at 9 hits 12"}},
        {"MatchDartHitWithTarget",
         R"(, "MatchDarts": ["*"])",
         {"arrow: Zap at 0 hits 10", "arrow: Zap at 0 hits 12"}},
        {"MatchDartHitWithTarget", firstHit + R"(, "MatchDartOrder": 2)", {}},
        {"MatchDartFinish", R"(, "MatchDarts": ["*"])", {"arrow: Zap at 20"}},
        {"MatchDartFinish", R"(, "MatchDarts": ["*"], "ExcludeDarts": ["A*"])", {}},
        {"MatchDartInterval", R"(, "MatchDarts": ["*"], "Interval": 1.65)", {"arrow: Zap at 16"}},
        {"MatchSkillKillWithPosition", allSkills, {"slay: Zap at 14 hits 12"}},
        {"MatchSkillKillWithTarget",
         allSkills + R"(, "IsSputteringFire": true)",
         {"slay: Zap at 14 hits 12"}},
        {"MatchSkillKillWithTarget", allSkills + excluded, {"slay: Zap at 0"}},
        {"MatchSkillBreakOutWithPosition", allSkills + excluded, {"Crit: Zap at 10 hits 12"}},
        {"MatchSkillBreakOutWithTarget", allSkills, {"Crit: Zap at 0 hits 10"}},
        {"AddMagicBreakOut", "", {"magic: Zap at 0"}},
        {"ApplySkillCard", "", {"card: Zap at 0"}},
        {"MatchSkillAttackFinishBy", allSkills, {"bitten: Zap at 0"}},
        {"MatchSkillWithUnifiedBreakOut", allSkills, {"Smash: Zap at 0"}},
        {"MatchSkillWithoutUnifiedBreakOut", allSkills, {"Tap: Zap at 0"}},
        {"ArrivedCityWallFire", "", {"arrived: Zap at 0"}},
        {"Died", "", {"died: Zap at 0"}},
    };
    for (const auto& [mode, fields, casts] : cases) {
        // The fields are appended straight after the mode, which is why the ones above start with
        // a comma.
        EXPECT_EQ(RunEveryTrigger(R"("FireMode": ")" + mode + '"' + fields), casts)
            << mode << fields;
    }
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(BuffFiringTest, AKillWhoseSkillAndDartBothMatchFiresTwice) {
    GiveZapping(*Hero, "Buff", R"("FireMode": "MatchSkillKillWithPosition", "MatchSkills": ["Bow"],
                                  "MatchDarts": ["Arrow"])");
    Hero->AddSpecialSkill("Bow")->Fire();
    Step(32);
    // The match on the skill casts at the victim's place, 10, and the match on the dart casts
    // where the arrow was, 9.
    EXPECT_THAT(TakeCasts(), ElementsAre("Zap at 10 hits 12", "Zap at 9 hits 12"));
}

TEST_F(BuffFiringTest, HearsOfEventCardsAndOfItsCarriersNormalCards) {
    GiveZapping(*Hero, "Buff", R"("FireMode": "ApplySkillCard")");
    GiveZapping(*Wolf, "DazeBuff", R"("FireMode": "ApplySkillCard", "SkillCard": "I*")");

    // Neither the hero's Sword0 nor the wolf's Fire0 casts anything: the first does not trigger
    // the hero's buff, and the second does not fit I*.
    ApplyCard(*Hero, "Sword0");
    ApplyCard(*Wolf, "Fire0");
    EXPECT_THAT(TakeCasts(), IsEmpty());
    // Luck0 reaches the hero's buff although the wolf applies it, hence the cast at 0. Ice0 fits
    // the wolf's pattern and casts at 10, while the hero's buff does not react to it.
    ApplyCard(*Wolf, "Luck0");
    ApplyCard(*Wolf, "Ice0");
    EXPECT_THAT(TakeCasts(), ElementsAre("Zap at 0", "Zap at 10"));
}

TEST_F(BuffFiringTest, ItsOwnCastDoesNotTriggerItAndTheEditorSaysSo) {
    EngineLogRecorder log;
    GiveZapping(*Hero, "Buff", R"("FireMode": "MatchSkillFire", "MatchSkills": ["*"])");
    Cast(*Hero, "Jab", *Wolf);
    EXPECT_THAT(TakeCasts(), SizeIs(1));
    EXPECT_THAT(log.Take(), IsEmpty());

    // The repeated trigger is held back on either platform, but only in the editor is it logged,
    // so the same cast is made again after the switch.
    Engine::SetPlatform(Engine::Platform::WindowsEditor);
    Cast(*Hero, "Jab", *Wolf);
    EXPECT_THAT(log.Take(),
                ElementsAre("Error: Buff FireMode-MatchSkillFire is reentrant: Buff -> Zap"));
}

TEST_F(BuffFiringTest, GatesAndSelectionModes) {
    // Draws covers all four triggers. The FireRate check takes one draw each, and the Random mode
    // takes another for its pick, which makes 8. MaxFireTimes and FireAccCount are checked before
    // the rate, so triggers they stop take none. In the Ordered mode a skill that fails to fire,
    // like Picky, keeps its turn unless IgnoreFireResult is set, while an unknown name loses its
    // turn.
    const struct {
        std::string Fields;
        std::string Casts;
        int Draws;
    } cases[] = {
        {R"("FireRate": 1)", "- - - -", 0},
        {R"("Skills": ["Zap"])", "- - - -", 4},
        {R"("FireRate": 1, "Skills": ["Zap", "Zip"])", "Zap Zap Zap Zap", 4},
        {R"("FireRate": 1, "Skills": ["Zap"], "MaxFireTimes": 2)", "Zap Zap - -", 2},
        {R"("FireRate": 1, "Skills": ["Zap"], "MaxFireTimes": -1)", "- - - -", 0},
        {R"("FireRate": 1, "Skills": ["Zap"], "FireAccCount": 1)", "- Zap - Zap", 2},
        {R"("FireRate": 1, "Skills": ["Zap", "Zip", "Zop"], "SkillSelectMode": "Ordered")",
         "Zap Zip Zop Zap", 4},
        {R"("FireRate": 1, "Skills": ["Zap", "Picky"], "SkillSelectMode": "Ordered")", "Zap - - -",
         4},
        {R"("FireRate": 1, "Skills": ["Zap", "Picky"], "SkillSelectMode": "Ordered", "IgnoreFireResult": true)",
         "Zap - Zap -", 4},
        {R"("FireRate": 1, "Skills": ["Unknown", "Zip"], "SkillSelectMode": "Ordered")",
         "- Zip - Zip", 4},
        {R"("FireRate": 1, "Skills": ["Zap", "Zip", "Zop"], "SkillSelectMode": "Random", "SkillSelectWeights": [0, 7])",
         "Zip Zip Zip Zip", 8},
        {R"("FireRate": 1, "Skills": ["Zap", "Zip"], "SkillSelectMode": "Random")",
         "Zap Zap Zap Zap", 8},
        {R"("FireRate": 1, "Skills": ["Zap", "Reach"], "SkillSelectMode": "ValidRange")",
         "Reach Reach Reach Reach", 4},
        {R"("FireRate": 1, "Skills": ["Zap", "Zip"], "SkillSelectMode": "ValidRange")",
         "Zap Zap Zap Zap", 4},
    };
    // Each case reuses the buff of the one before, in another fight with another generator.
    for (const auto& [fields, casts, draws] : cases) {
        Restart();
        std::string fired;
        // The lambda fills `fired` while the draws are counted, so this check has to come before
        // the comparison of the casts.
        EXPECT_EQ(CountDraws([&] { fired = FireTimes(*Give(*Hero, "Buff", fields), 4); }), draws)
            << fields;
        EXPECT_EQ(fired, casts) << fields;
    }
}

// Together the weights would make 2147483648, one more than a signed 32-bit integer can hold.
// Cutting the second to 2147483646 keeps the total at the maximum, and Zap's share is then one in
// 2147483647.
TEST_F(BuffFiringTest, RandomWeightsPastThe32BitRangeKeepTheirTotalWithinIt) {
    // The second weight is cut to what the first leaves, so it is nearly sure.
    const std::string fields =
        R"("FireRate": 1, "Skills": ["Zap", "Zip"], "SkillSelectMode": "Random", )"
        R"("SkillSelectWeights": [1, 2147483647])";
    std::string fired;
    EXPECT_EQ(CountDraws([&] { fired = FireTimes(*Give(*Hero, "Buff", fields), 4); }), 8);
    EXPECT_EQ(fired, "Zip Zip Zip Zip");
}

TEST_F(BuffFiringTest, APauseResetsTheTriggerCount) {
    // With FireAccCount 2, two triggers only count and the third casts. The timeout of 0.33 s is
    // ten frames.
    Buff& buff = *GiveZapping(*Hero, "Buff", R"("FireAccCount": 2, "FireAccResetTimeout": 0.33)");
    EXPECT_EQ(FireTimes(buff, 2), "- -");
    // Ten frames without a trigger clear the count, so the next trigger is a first one again
    // instead of casting.
    Step(10);
    EXPECT_EQ(FireTimes(buff, 1), "-");
    Step(9);
    EXPECT_EQ(FireTimes(buff, 1), "-");
    // Since that first trigger 18 frames have passed, more than the timeout, and yet the buff
    // casts. So each trigger starts the wait anew.
    Step(9);
    EXPECT_EQ(FireTimes(buff, 1), "Zap");
}

TEST_F(BuffFiringTest, AimsByItsFlagsAtATargetThatMayBeGoneAfterTheDelay) {
    const std::string sputtering = R"("IsSputteringFire": true)";
    const std::string range = R"("IsForceRangeFire": true)";
    // Without flags the skill is cast from the hero at the target, and not at all if the target is
    // gone. A range fire needs no target. A sputtering fire is cast from the target's place and
    // spares the target, unless both flags are set.
    const struct {
        std::string Fields;
        Texts AtLivingTarget;
        Texts AtGoneTarget;
        Texts WithoutTarget;
    } cases[] = {
        {R"("Icon": "")", {"Zap at 0 hits 11"}, {}, {"Zap at 0"}},
        {range, {"Zap at 0"}, {"Zap at 0"}, {"Zap at 0"}},
        {sputtering, {"Zap at 11 hits 12"}, {"Zap at 13 hits 12 14"}, {"Zap at 12 hits 12 14"}},
        {sputtering + ", " + range,
         {"Zap at 11 hits 11 12"},
         {"Zap at 13 hits 12 14"},
         {"Zap at 12 hits 12 14"}},
    };
    for (const auto& [fields, atLiving, atGone, withoutTarget] : cases) {
        SCOPED_TRACE(fields);
        Restart();
        Buff& buff = *GiveZapping(*Hero, "Buff", R"("FireDelay": 0.33, )" + fields);
        buff.Fire(Wolf);
        // The wolf moves during the delay, and the cast goes to 11, so the place is read when the
        // delay ends and not at the trigger.
        Wolf->GetNode().SetPosition({0, 0, 11});
        Step(9);
        EXPECT_THAT(TakeCasts(), IsEmpty());
        Step();
        EXPECT_EQ(TakeCasts(), atLiving);

        buff.Fire(Wolf);
        Wolf->GetNode().SetPosition({0, 0, 13});
        // The target is gone but its object lives on in the pool. The loop below spawns wolves at
        // 40, away from the casts, until the pool hands out that same object, which must then not
        // pass for the old target.
        Wolf->Destroy();
        // Actors are reused first in, first out, so one of these is the wolf's next life.
        while (&Spawn("Wolf", 1, {0, 0, 40}) != Wolf) {
        }
        // The new wolf at 14 is an ordinary enemy: a sputtering fire is cast from 13, where the
        // old one ended, and hits it along with the actor at 12.
        Wolf->GetNode().SetPosition({0, 0, 14});
        Step(10);
        EXPECT_EQ(TakeCasts(), atGone);

        buff.Fire();
        Step(10);
        EXPECT_EQ(TakeCasts(), withoutTarget);

        // A buff destroyed during the delay takes its pending cast with it.
        buff.Fire();
        buff.Destroy();
        Step(10);
        EXPECT_THAT(TakeCasts(), IsEmpty());
    }
}

TEST_F(BuffFiringTest, StandsBeforeItFiresAndEndsAfterItsOwnSkillOnly) {
    const auto buff =
        GiveZapping(*Hero, "Buff", R"("StandBeforeFire": true, "RemoveOnFireFinish": true)");
    // The hero casts a skill that is not the buff's, and the buff must survive it even though it
    // ends after a finished fire.
    Cast(*Hero, "Jab", *Wolf);
    Hero->WalkTo(Vector3(20, 0, 0));
    Step(2);
    ASSERT_EQ(Hero->GetState(), ActorState::Walk);

    // The walk stops within the call to Fire, but the buff itself ends only with the next frame,
    // so it is still valid right after firing.
    buff->Fire();
    EXPECT_EQ(Hero->GetState(), ActorState::Stand);
    EXPECT_TRUE(buff);
    Step();
    EXPECT_FALSE(buff);
}

} // namespace

} // namespace Wallkeep::AppCore
