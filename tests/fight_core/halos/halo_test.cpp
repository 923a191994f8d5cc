/*
 * Follows halos through their life: whom they reach, which buffs they give and take back, and when
 * they end. AddHalo puts one on a priest, and AddWatched spawns actors that write their buffs and
 * hits to a journal. NextFrames steps the fight and returns what was written since the journal was
 * last taken, so each expected string covers just the frames since then. Later tests use halos
 * that kill, or that fire a skill after a countdown.
 */
#include "fight_core/halos/halo.h"

#include "base/type_registry.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/controllers/delay_fire_skill_halo_warning.h"
#include "fight_core/halos/delay_fire_skill_halo.h"
#include "fight_core/skills/skill_kinds.h"
#include "tests/fight_core/actors/actor_test.h"

namespace Wallkeep::AppCore {
namespace {

// Beyond the usual radius of 3, yet within the 30 that one test sets.
constexpr Vector3 Outside(0, 0, 20);

class HaloTest : public ActorTest {
protected:
    HaloTest() {
        AddActors(R"({"Priest": {"Type": "Hero", "BaseCharacters": {"Blood": 100}}})");
        AddDefines<BuffDefine, Buff>(R"({"Slow": {}, "Weak": {}, "Brief": {"Duration": 0.1}})");
        AddDefines<SkillDefine, ShortSkill>(
            R"({"Blast": {"UnionType": "NotSame", "TargetType": "Monster", "FixedDamage": 10}})");
        Owner = &Spawn("Priest");
    }

    /// A halo of radius 3 against hostile monsters, with further members of its define.
    template <class Kind = Halo>
    Halo& AddHalo(const std::string& fields) {
        // "Aura" is defined anew on each call, and halos already made keep their own settings. The
        // fields follow a comma, so at least one member must be passed to keep the JSON valid.
        AddDefines<HaloDefine, Kind>(
            R"({"Aura": {"Radius": 3, "UnionType": "NotSame", "TargetType": "Monster", )" + fields +
            "}}");
        return Require(Owner->AddHalo("Aura"), "The halo");
    }

    /// Notes its buffs as "+name" and "-name", and the hits that it takes.
    Actor& AddWatched(std::string_view name = "Wolf", Vector3 position = {}) {
        // Union 1 differs from the owner's, which makes the actor hostile. A priest is still no
        // target, because its type is Hero.
        Actor& actor = Spawn(name, 1, position);
        actor.OnBuffAdded += [this](Actor&, Buff& buff) { Note("+" + buff.GetDefine().Name); };
        actor.OnBuffRemoved += [this](Actor&, Buff& buff) { Note("-" + buff.GetDefine().Name); };
        Watch(actor.OnDamagedBy, "hit");
        return actor;
    }

    std::string NextFrames(int frames = 1) {
        Step(frames);
        return TakeJournal();
    }

    Actor* Owner = nullptr;
};

TEST_F(HaloTest, TargetsHoldItsBuffsWhileTheyAreInside) {
    Actor& wolf = AddWatched();
    AddWatched("Priest");
    Halo& halo = AddHalo(R"("Buffs": ["Slow", "", "Brief", "Weak"])");
    // The empty buff name is skipped. "Brief" runs out after 0.1 seconds and is not given again
    // while the wolf stays inside.
    EXPECT_EQ(NextFrames(9), "+Slow +Brief +Weak -Brief");

    // This takes over the object of the buff that has ended, and is not the halo's to take back.
    wolf.AddBuff("Slow");
    wolf.GetNode().SetPosition(Outside);
    EXPECT_EQ(NextFrames(), "+Slow -Slow -Weak");
    // The wolf stands 20 away, so the wider halo reaches it and gives the three buffs afresh.
    halo.SetRadius(30);
    EXPECT_EQ(NextFrames(), "+Slow +Brief +Weak");
    halo.Destroy();
    EXPECT_EQ(TakeJournal(), "-Slow -Brief -Weak");
}

TEST_F(HaloTest, EndsWithItsDurationItsOwnersDeathIfItSaysSoOrItsOwner) {
    const Halo& timed = AddHalo(R"("Duration": 0.5)");
    const Halo& mortal = AddHalo(R"("RemoveOnDead": true)");
    const Halo& lasting = AddHalo(R"("RemoveOnDead": false)");
    // Less than a millisecond is still a duration and must not be taken for a halo without an end.
    const Halo& fleeting = AddHalo(R"("Duration": 0.0004)");
    Step(14);
    EXPECT_TRUE(fleeting.IsDestroyed());
    EXPECT_FALSE(timed.IsDestroyed());
    Step(2);
    EXPECT_TRUE(timed.IsDestroyed());
    EXPECT_FALSE(mortal.IsDestroyed());
    // Otherwise the death would destroy the owner as well, and the lasting halo would end with it.
    Owner->SetDestroyOnDied(false);
    Owner->Died();
    EXPECT_TRUE(mortal.IsDestroyed());
    EXPECT_FALSE(lasting.IsDestroyed());
    Owner->Destroy();
    EXPECT_TRUE(lasting.IsDestroyed());
}

TEST_F(HaloTest, ABuffThatEndsTheHaloOrItsTargetIsTheLastAndIsTakenBack) {
    const std::string buffs = R"("Buffs": ["Slow", "Weak", "Brief"])";
    Actor& wolf = AddWatched();
    wolf.SetDestroyOnDied(false);
    Halo& halo = AddHalo(buffs);
    Subscription onWeak = wolf.OnBuffAdded.Subscribe([&](Actor&, Buff& buff) {
        if (buff.GetDefine().Name == "Weak") {
            // The halo ends while it is still handing out buffs. "Weak", whose adding is under
            // way, has to be taken back too, and "Brief" is not given any more.
            halo.Destroy();
        }
    });
    EXPECT_EQ(NextFrames(), "+Slow +Weak -Slow -Weak");

    onWeak = wolf.OnBuffAdded.Subscribe([&](Actor&, Buff&) { wolf.Died(); });
    AddHalo(buffs);
    EXPECT_EQ(NextFrames(), "+Slow -Slow");
}

TEST_F(HaloTest, AKillHaloKillsEveryTargetInItsName) {
    const Actor& friendly = Spawn("Wolf", 0);
    AddWatched();
    AddWatched();
    Owner->OnKill += [&](Actor&, Actor&, const DamageSource& source) { Note(source.ToString()); };
    AddHalo<KillHalo>(R"("Duration": 0)");
    // Both hostile wolves die within the one frame despite the duration of 0. The watched wolves
    // note no "hit", so the kill does not pass through OnDamagedBy.
    EXPECT_EQ(NextFrames(), "Aura Aura");
    EXPECT_TRUE(friendly.IsValidState());
}

TEST_F(HaloTest, TheCountdownRunsFromTheFirstTargetAndIsCalledOffByTheLast) {
    Actor& passerBy = AddWatched("Priest");
    const Halo& mine =
        AddHalo<DelayFireSkillHalo>(R"("DelayTriggerTime": 0.33, "DelaySkill": "Blast")");
    Step();
    // A hero coming and going must neither start the countdown nor disturb it.
    passerBy.GetNode().SetPosition(Outside);
    Step();

    Actor& first = AddWatched();
    Step(8);
    // The only target leaves after 8 frames, before the 0.33 seconds are over, and nothing fires
    // in the next 20.
    first.GetNode().SetPosition(Outside);
    EXPECT_EQ(NextFrames(20), "");

    first.GetNode().SetPosition({});
    Step(5);
    // The second wolf does not restart the countdown: the shot falls in the 11th frame after the
    // first one's return (5 + 5 + 1) and hits both.
    AddWatched();
    EXPECT_EQ(NextFrames(5), "");
    EXPECT_EQ(NextFrames(), "hit hit");
    EXPECT_TRUE(mine.IsDestroyed());
}

TEST_F(HaloTest, AMineNeedsNeitherDelayNorSkillAndSurvivesItsOwnFire) {
    Actor& wolf = AddWatched();
    const Halo& instant = AddHalo<DelayFireSkillHalo>(R"("DelaySkill": "Blast")");
    // Without a skill the countdown still runs and ends the halo, but nobody is hit.
    const Halo& dud = AddHalo<DelayFireSkillHalo>(R"("DelayTriggerTime": 0.1)");
    EXPECT_EQ(NextFrames(), "hit");
    EXPECT_TRUE(instant.IsDestroyed());
    EXPECT_EQ(NextFrames(9), "");
    EXPECT_TRUE(dud.IsDestroyed());

    AddWatched();
    // The attacker is destroyed in the middle of its own skill. Two wolves are in range, but the
    // second is no longer hit.
    wolf.OnDamagedBy += [](Actor&, Actor& attacker, const DamageResult&) { attacker.Destroy(); };
    AddHalo<DelayFireSkillHalo>(R"("DelayTriggerTime": 0.1, "DelaySkill": "Blast")");
    EXPECT_EQ(NextFrames(9), "hit");
}

// Writes down the calls it gets, in order, so that one string shows the whole life of a warning.
struct Siren final : DelayFireSkillHaloWarning {
    void Init(Halo&) override { Calls += "init "; }
    void UnInit(Halo&) override { Calls += "uninit"; }
    void StartWarning() override { Calls += "start "; }
    void StopWarning() override { Calls += "stop "; }

    std::string Calls;
};

TEST_F(HaloTest, ALateTemplateShowsThePresentWarning) {
    TypeRegistry::Instance().AddModule("Test").Add<Siren, DelayFireSkillHaloWarning>("Test.Siren");
    Resources.Add("Mine", R"({"Components": [{"Type": "Test.Siren"}]})");
    // Holding the loads lets the wolf enter, and the warning begin, before there is a template to
    // show it.
    Resources.HoldLoads();
    Actor& wolf = AddWatched();
    Halo& mine = AddHalo<DelayFireSkillHalo>(
        R"("DelayTriggerTime": 9, "EntityTemplate": "Mine", "CreateTemplateInSimulator": true)");
    // The scale is the diameter, 2 * 3, and is set before the template arrives.
    EXPECT_THAT(mine.GetTransform()->GetLocalScale(), IsNear(6, 6, 6));
    Step();
    Resources.CompleteLoads();
    Step();
    const Siren& siren = *mine.GetTemplate()->GetComponentInChildren<Siren>();
    for (const Vector3 place : {Outside, Vector3::Zero}) {
        wolf.GetNode().SetPosition(place);
        Step();
    }
    mine.Destroy();
    // The "start" right after "init" is the warning already running when the template came.
    // Destroying the halo calls "uninit" without a "stop" before it.
    EXPECT_EQ(siren.Calls, "init start stop start uninit");
}

} // namespace
} // namespace Wallkeep::AppCore
