/*
 * Checks the life of a cast, from the test that allows or refuses it through front phase, fire,
 * hits, finish, back phase and cool-down. The fixture writes each skill event of the hero into a
 * journal, which a test takes and compares after stepping the fight frame by frame. Other tests
 * cover what a cast does to its owner, how child skills and traps behave, and what happens when a
 * handler fires, cancels or destroys something in the middle of a cast. Taking the journal empties
 * it, so each comparison covers only what happened since the last one.
 */
#include "fight_core/skills/skill.h"

#include <utility>

#include "fight_core/buffs/marker_buffs.h"
#include "fight_core/rings/ring.h"
#include "tests/fight_core/skills/skill_fixture.h"

namespace Wallkeep::AppCore {
namespace {

using Models::CharacterType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SkillTest : public SkillFixture {
protected:
    SkillTest() {
        // With no magic to begin with, a special skill is refused and the magic that casts add or
        // take can be read directly.
        Hero->GetCharacters().SetCurrentMagic(0);
        const auto record = [this](auto& event, std::string what) {
            On(event, [this, what](Actor&, Skill& skill, auto&&...) {
                // A child's events carry its name, as in "Early.fire", which tells them apart from
                // those of the parent in one journal.
                _events.push_back(skill.IsChild() ? skill.GetDefine().Name + "." + what : what);
            });
        };
        record(Hero->OnSkillEnterFront, "+front");
        record(Hero->OnSkillLeaveFront, "-front");
        record(Hero->OnSkillFire, "fire");
        record(Hero->OnSkillAttack, "hit");
        record(Hero->OnSkillFireFinish, "finish");
        record(Hero->OnSkillEnterBack, "+back");
        record(Hero->OnSkillLeaveBack, "-back");
        record(Hero->OnSkillEnterCd, "+cd");
        record(Hero->OnSkillLeaveCd, "-cd");
        record(Hero->OnSkillCancel, "cancel");
    }

    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    /// Two, two and ten frames.
    const std::string Timed = R"("FrontTime": 0.066, "BackTime": 0.066, "CdTime": 0.33)";
    // The default enemy, 5 ahead of the hero. It is spawned before the constructor's body runs,
    // and casts that search for a target find it.
    Actor& Wolf = SpawnWolf(0, 5);

private:
    std::vector<std::string> _events;
};

TEST_F(SkillTest, RunsItsPhasesOnTimersAndSaysWhichOneRefusesACast) {
    Skill& skill = MakeSkill(Timed);

    ASSERT_EQ(skill.Fire(), FightCode::Success);
    // The cool-down runs from the start of the cast, alongside the front and back phases, and not
    // after them.
    EXPECT_THAT(TakeEvents(), ElementsAre("+front", "+cd"));
    EXPECT_EQ(skill.Fire(), FightCode::SkillFronting);
    EXPECT_EQ(Hero->GetSkillFrontingCount(), 1);

    Step(2);
    EXPECT_THAT(TakeEvents(), ElementsAre("-front", "fire", "hit", "finish", "+back"));
    EXPECT_EQ(skill.Fire(), FightCode::SkillBacking);
    EXPECT_EQ(Hero->GetSkillFrontingCount(), 0);
    EXPECT_EQ(Hero->GetSkillBackingCount(), 1);

    Step(7);
    EXPECT_THAT(TakeEvents(), ElementsAre("-back"));
    EXPECT_EQ(skill.Fire(), FightCode::SkillCding);
    // Nine frames of 0.033 have passed since the cast, two in the first step and seven in the
    // second, which gives 0.297 of 0.33.
    EXPECT_FLOAT_EQ(skill.GetElapsedCdTime(), 0.297f);
    EXPECT_EQ(Hero->GetSkillBackingCount(), 0);

    Step(30);
    EXPECT_THAT(TakeEvents(), ElementsAre("-cd"));
    EXPECT_TRUE(skill.CanFire());
}

TEST_F(SkillTest, PhasesBelowAMillisecondHappenInsideTheCall) {
    Skill& skill = MakeSkill(R"("FrontTime": 0.0004)");

    skill.Fire();

    // The cool-down starts once the front phase has been entered. As that phase ends at once here,
    // everything up to "-back" happens before "+cd".
    EXPECT_THAT(TakeEvents(), ElementsAre("+front", "-front", "fire", "hit", "finish", "+back",
                                          "-back", "+cd", "-cd"));
    EXPECT_TRUE(skill.CanFire());
}

TEST_F(SkillTest, AttackSpeedPacesOnlyNormalSkills) {
    const std::string times = R"("FrontTime": 1, "BackTime": 2, "CdTime": 4, "MinCdTime": 2)";
    const Skill& normal = MakeSkill(times, SkillUsage::Normal);
    const Skill& special = MakeSkill(times, SkillUsage::Special);
    Boost(CharacterType::AttackSpeed, 1.0f);
    Boost(CharacterType::CooldownTime, -0.25f);

    EXPECT_EQ(normal.GetFrontTime(), 0.5f);
    EXPECT_EQ(normal.GetBackTime(), 1.0f);
    // The cool-down of 4 loses a quarter, giving 3, and doubled attack speed halves that to 1.5,
    // which is below MinCdTime. The special skill stays at 3 because attack speed does not touch
    // it.
    EXPECT_EQ(normal.GetCdTime(), 2.0f) << "1.5, raised to the minimum";
    EXPECT_EQ(special.GetFrontTime(), 1.0f);
    EXPECT_EQ(special.GetCdTime(), 3.0f);
}

TEST_F(SkillTest, TheUsageDecidesWhatRefusesACast) {
    // Each check makes a new skill and only asks whether it could fire, so no magic is spent and
    // no phase is left running.
    const auto check = [this](SkillUsage usage, const std::string& fields = "") {
        return MakeSkill(fields, usage).CheckFire();
    };
    EXPECT_EQ(check(SkillUsage::Special), FightCode::SkillMagicNotEnough);
    EXPECT_EQ(check(SkillUsage::Special, R"("IgnoreMagic": true)"), FightCode::Success);
    Hero->GetCharacters().ResetFullMagic();
    EXPECT_EQ(check(SkillUsage::Special), FightCode::Success);

    const std::string cooling = R"("CdTime": 1, "IsAutoEnterCd": true)";
    // IsAutoEnterCd starts a skill in its cool-down, so even one that was never cast can be
    // refused for cooling. A child ignores this.
    EXPECT_EQ(check(SkillUsage::Halo, cooling), FightCode::SkillCding);
    EXPECT_EQ(check(SkillUsage::Child, cooling), FightCode::Success);

    Skill& other = MakeSkill(Timed);
    other.Fire();
    EXPECT_EQ(check(SkillUsage::Normal), FightCode::SkillStateError);
    EXPECT_EQ(check(SkillUsage::Special), FightCode::Success);
    other.Cancel();
    EXPECT_EQ(check(SkillUsage::Normal), FightCode::Success);

    Skill& normal = MakeSkill(Timed, SkillUsage::Normal);
    ASSERT_EQ(normal.Fire(), FightCode::Success);
    // Its own front phase would give SkillFronting, as in the first test, but for a normal skill
    // the state of the owner is examined before that.
    EXPECT_EQ(normal.Fire(), FightCode::SkillStateError) << "the owner's fronting comes first";
    // A front phase left running would refuse normal skills by itself and hide whether the buffs
    // below do.
    normal.Cancel();

    AddDefines<BuffDefine, DisableNormalSkillBuff>(R"({"Numb": {}})");
    AddDefines<BuffDefine, DisableNormalSkillWithDurationBuff>(R"({"Dizzy": {"Duration": 1}})");
    for (const char* name : {"Numb", "Dizzy"}) {
        Hero->AddBuff(name);
        EXPECT_EQ(check(SkillUsage::Normal), FightCode::SkillStateError) << name;
        EXPECT_EQ(check(SkillUsage::Special), FightCode::Success) << name;
        Hero->ClearBuffs();
    }
}

TEST_F(SkillTest, AnUnfinishedFireHoldsBackANormalSkillButNotABuffs) {
    // The plain class does not finish its fire by itself, so the skill stays in that state until
    // FireFinish is called.
    Skill& normal = MakeSkill<Skill>("", SkillUsage::Normal);
    Skill& ofBuff = MakeSkill<Skill>("");
    normal.Fire();
    ofBuff.Fire();

    EXPECT_EQ(normal.Fire(), FightCode::SkillStateError);
    EXPECT_TRUE(ofBuff.CanFire());
    normal.FireFinish();
    EXPECT_TRUE(normal.CanFire());
}

TEST_F(SkillTest, CancelEndsOnlyTheFrontPhaseAndSkipBackOnlyTheBackPhase) {
    Skill& skill = MakeSkill(Timed);
    skill.Fire();
    skill.SkipBack();
    skill.Cancel();
    Step(20);
    // SkipBack did nothing during the front phase. Cancel also dropped the cool-down without a
    // "-cd", which is why the skill can be cast again straight away.
    EXPECT_THAT(TakeEvents(), ElementsAre("+front", "+cd", "cancel"));

    skill.Fire();
    Step(2);
    TakeEvents();
    skill.Cancel();
    skill.SkipBack();
    // Now in its back phase, the skill ignores Cancel, and SkipBack leaves the cool-down running.
    EXPECT_THAT(TakeEvents(), ElementsAre("-back"));
    EXPECT_TRUE(skill.IsCding());
}

TEST_F(SkillTest, TheOwnersDeathSilentlyDropsTheCastButNotTheCoolDown) {
    // The hero has to remain in the fight after dying, or there would be no cool-down left to
    // watch.
    Hero->SetDestroyOnDied(false);
    Skill& skill = MakeSkill(Timed);
    skill.Fire();

    Hero->Died();
    Step(20);

    // Neither "-front" nor "cancel" is reported, yet the fronting count is back at zero.
    EXPECT_THAT(TakeEvents(), ElementsAre("+front", "+cd", "-cd"));
    EXPECT_EQ(Hero->GetSkillFrontingCount(), 0);
}

TEST_F(SkillTest, ACastStopsTheOwnerTurnsItAndSettlesItsMagic) {
    // It stands 3 higher than the hero, and the direction still comes out as plain left, so height
    // does not tilt a cast.
    Actor& aside = Spawn("Wolf", 1, {-4, 3, 0});
    Hero->WalkTo(Vector3(0, 0, 20));
    Skill& turning = MakeSkill(R"("AllowStopWalk": true, "AddMagic": 30)");
    turning.Fire(aside);
    EXPECT_EQ(Hero->GetState(), ActorState::Stand);
    EXPECT_EQ(turning.GetFireDirection(), Vector3::Left);
    EXPECT_EQ(Hero->GetNode().GetDirection(), Vector3::Left);

    Skill& stiff = MakeSkill(R"("DisableLookAtTarget": true, "AddMagic": -10)");
    stiff.Fire(Wolf);
    // The wolf is straight ahead, but with DisableLookAtTarget the cast keeps the direction the
    // hero already had.
    EXPECT_EQ(stiff.GetFireDirection(), Vector3::Left);
    EXPECT_EQ(Hero->GetCharacters().GetCurrentMagic(), 20.0f);
}

TEST_F(SkillTest, RefusesACastWithTooFewTargets) {
    Skill& skill = MakeSkill(R"("MinTargetCount": 2)");
    EXPECT_EQ(skill.Fire(), FightCode::SkillTargetNotFound);
    EXPECT_THAT(skill.GetTargets(), IsEmpty());

    Skill& untargeted = MakeSkill(R"("MinTargetCount": 0)");
    // Even with no minimum, a target that was given and does not suit refuses the cast, while a
    // cast at a position goes through.
    EXPECT_EQ(untargeted.Fire(Spawn("Wolf", 0)), FightCode::SkillTargetNotFound) << "a friend";
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(untargeted.Fire(Vector3::Zero, &Wolf), FightCode::Success);
}

TEST_F(SkillTest, AFireGivesTheOwnerItsBuffsBloodAndRing) {
    AddDefines<BuffDefine, PullImmunityBuff>(R"({"Steady": {}})");
    AddDefines<RingDefine, Ring>(R"({"Wave": {"EndRadius": 1, "Speed": 1}})");
    int rings = 0;
    On(Hero->OnRingAdded, [&](Actor&, Ring&) { ++rings; });
    Hero->DecCurrentBlood(50);

    MakeSkill(R"("SelfBuffs": ["Steady"], "SelfTreat": 5, "Ring": "Wave")").Fire();

    EXPECT_TRUE(Hero->ExistsBuffDefine("Steady"));
    // Of the blood, 50 was left after the loss, and SelfTreat adds 5.
    EXPECT_EQ(BloodOf(*Hero), 55.0f);
    EXPECT_EQ(rings, 1);
}

TEST_F(SkillTest, ChildrenFireWithoutPhasesAndEndWithTheirParent) {
    DefineSkill("Early", Timed);
    DefineSkill("Late", Timed + R"(, "FireRange": 1)");
    Skill& skill = MakeSkill(R"("FrontTime": 0.066, "BackTime": 1, "CdTime": 1,
        "FrontChildSkills": ["Early"], "ChildSkills": ["Unknown", "Late"])");

    skill.Fire();
    Step(2);
    // Early defines front, back and cool-down times, but none of those phases shows up for a
    // child. Front children fire before the parent's "+cd", the others after its "finish". Late
    // reaches only 1 and the wolf is at 5, so it fires and finishes without a hit.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("+front", "Early.fire", "Early.hit", "Early.finish", "+cd", "-front",
                            "fire", "hit", "finish", "Late.fire", "Late.finish", "+back"));

    // The parent, Early and Late; the unknown name is skipped and does not stop the child listed
    // after it.
    EXPECT_EQ(Hero->GetSkills().GetCount(), 3);
    // This comes in the middle of the parent's back phase of one second, so the owner's backing
    // count has to be given back too.
    skill.Destroy();
    EXPECT_EQ(Hero->GetSkills().GetCount(), 0);
    EXPECT_EQ(Hero->GetSkillBackingCount(), 0);
}

TEST_F(SkillTest, ASkillThatDescendsFromItselfIsMadeOnce) {
    DefineSkill("Echo", R"("SputteringSkill": "Tested")");

    MakeSkill(R"("ChildSkills": ["Echo", "Echo"])");

    // The skill under test and two Echoes: a name listed twice makes two children, while the way
    // back from Echo to `Tested` is cut, which would otherwise go on without end.
    EXPECT_EQ(Hero->GetSkills().GetCount(), 3);
    EXPECT_THAT(GetErrors(), testing::Contains(HasSubstr("`Tested` is a child of itself")));
}

TEST_F(SkillTest, ATrapStandsInsideTheBorderAndInheritsFromItsOwner) {
    GetFight().HitBorder = Rect::FromMinMax(-3, -3, 3, 30);
    Hero->GetNode().SetDirection(Vector3::Left);
    Hero->AdditionalBloodEffectData = {.Type = CharacterType::Blood, .Value = 5};
    Actor* trap = nullptr;
    On(GetFight().OnActorAdded, [&](auto&, Actor& actor) { trap = &actor; });

    Skill& skill = MakeSkill<TrapSkill>(R"("TrapActor": "Ogre", "DisableLookAtTarget": true,
        "TrapOffset": {"x": 9, "z": 2})",
                                        SkillUsage::Normal);
    skill.Fire();

    ASSERT_NE(trap, nullptr);
    // The offset is applied along the world's axes, although the hero faces left, and its x of 9
    // is then held at the border's 3.
    EXPECT_EQ(trap->GetNode().GetPosition(), Vector3(3, 0, 2));
    EXPECT_EQ(trap->GetNode().GetDirection(), Vector3::Left);
    EXPECT_EQ(trap->GetUnion(), Hero->GetUnion());
    EXPECT_TRUE(trap->IsValidState());
    EXPECT_TRUE(trap->AdditionalBloodEffectData.has_value());
    // A normal skill is refused while its fire is unfinished, so this shows that the trap skill
    // finishes its own. The unknown actor below must not leave it hanging either.
    EXPECT_TRUE(skill.CanFire());

    Skill& faulty = MakeSkill<TrapSkill>(R"("TrapActor": "Unknown")", SkillUsage::Normal);
    faulty.Fire();
    EXPECT_TRUE(faulty.CanFire());
}

TEST_F(SkillTest, AHitMayFireTheSkillAgainOrDestroyALaterTarget) {
    Actor* const pack[] = {&Wolf, &SpawnWolf(0, 6), &SpawnWolf(0, 7)};
    Actor& straggler = SpawnWolf(0, 8);
    Skill& skill = MakeSkill("");
    std::vector<Actor*> victims;
    On(Hero->OnSkillAttack, [&](Actor&, Skill&, Actor& victim, Vector3) {
        victims.push_back(&victim);
        // Only the first hit reacts; otherwise the nested fire would start another from its own
        // hit.
        if (victims.size() == 1) {
            skill.Fire(straggler);
            pack[1]->Destroy();
        }
    });

    skill.Fire(pack);

    // The nested cast runs to its end inside the first hit, then the outer one goes on with its
    // own targets and passes over the one destroyed meanwhile.
    EXPECT_THAT(victims, ElementsAre(pack[0], &straggler, pack[2]));
}

TEST_F(SkillTest, ACastThatAHitBeginsKeepsItsTargetsThroughItsFrontPhase) {
    Actor& straggler = SpawnWolf(0, 8);
    Skill& skill = MakeSkill(R"("FrontTime": 0.066)", SkillUsage::Child);
    std::vector<Actor*> victims;
    On(Hero->OnSkillAttack, [&](Actor&, Skill&, Actor& victim, Vector3) {
        victims.push_back(&victim);
        if (victims.size() == 1) {
            EXPECT_EQ(skill.Fire(straggler), FightCode::Success);
        }
    });

    skill.Fire(Wolf);
    Step(2);
    // The first cast finished after the hit had begun the second, and its clean-up must leave the
    // new targets alone.
    EXPECT_THAT(TargetsOf(skill), ElementsAre(&straggler));
    Step(2);

    EXPECT_THAT(victims, ElementsAre(&Wolf, &straggler));
    EXPECT_THAT(skill.GetTargets(), IsEmpty());
}

TEST_F(SkillTest, StopsAtWhicheverEventDestroysIt) {
    SpawnWolf(0, 6);
    const std::vector<std::string> whole = {"+front", "-front", "fire",  "hit", "hit",
                                            "finish", "+back",  "-back", "+cd", "-cd"};
    const auto destroyAt = [&](auto& event, std::size_t eventCount) {
        Skill& skill = MakeSkill(R"("BaseDamage": 1, "SelfTreat": 1, "Fallback": true)");
        // The fixture's recorder subscribed earlier, so the event that destroys the skill is still
        // in the journal. The subscription ends with this call and does not reach the next case.
        const Subscription destroy = event.Subscribe([&](auto&&...) { skill.Destroy(); });

        EXPECT_EQ(skill.Fire(), FightCode::Success);

        EXPECT_THAT(TakeEvents(), testing::ElementsAreArray(whole.data(), eventCount));
        EXPECT_EQ(skill.Fire(), FightCode::SkillStateError);
    };
    destroyAt(Hero->OnSkillEnterFront, 1);
    destroyAt(Hero->OnSkillLeaveFront, 2);
    destroyAt(Hero->OnSkillFire, 3);
    destroyAt(Hero->OnSkillAttack, 4);
    // Damage follows the "hit" of the first wolf, so the journal stops at the same length as for
    // OnSkillAttack and the second wolf is spared.
    destroyAt(Hero->OnDamage, 4);
    destroyAt(Hero->OnSkillFireFinish, 6);
    destroyAt(Hero->OnSkillEnterBack, 7);
    destroyAt(Hero->OnSkillEnterCd, 9);
}

} // namespace
} // namespace Wallkeep::AppCore
