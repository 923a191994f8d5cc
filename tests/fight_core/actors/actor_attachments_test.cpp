/*
 * Tests what an actor carries: buffs, skills, halos, links, rings and darts. Definitions are read
 * from short JSON tables, attached to a spawned actor, and the order of events is noted in a
 * journal that is compared as one string. The buff tests turn on stacking, categories and tags,
 * which are decided at the moment of adding. The others turn on who is told of a change and in
 * which order an actor is taken apart.
 */
#include "fight_core/buffs/marker_buffs.h"
#include "fight_core/darts/dart_kinds.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/halos/halo.h"
#include "fight_core/links/link.h"
#include "fight_core/rings/ring.h"
#include "fight_core/skills/skill.h"
#include "tests/fight_core/actors/actor_test.h"
#include "tests/support/fight/count_draws.h"

namespace Wallkeep::AppCore {
namespace {

class ActorBuffs : public ActorTest {
protected:
    ActorBuffs() {
        // "Poison", "Doom", "Hex" and "Jinx" carry the tag that "Ward" and "Jinx" exclude. "Doom"
        // ignores exclusion with rate 1, so its outcome is certain. "Habit" shares the category of
        // "Stance" and "Hex" but does not replace.
        AddDefines<BuffDefine, Buff>(R"({
            "Once":   {"IsSingle": true, "Duration": 0.099},
            "Stance": {"Category": "Pose", "IsReplaceSameCategory": true},
            "Habit":  {"Category": "Pose"},
            "Hex":    {"Category": "Pose", "IsReplaceSameCategory": true, "ExcludeTag": "Curse"},
            "Poison": {"ExcludeTag": "Curse"},
            "Doom":   {"ExcludeTag": "Curse", "IgnoreExcludeTagRate": 1},
            "Ward":   {"ExcludeByTags": ["Curse"]},
            "Jinx":   {"ExcludeTag": "Curse", "ExcludeByTags": ["Curse"]}})");
    }

    /// Adds each, and tells what is held then.
    std::string Add(const std::vector<std::string>& names) {
        Wolf.AddBuffs(names);
        for (const Buff* buff : Wolf.GetBuffs()) {
            Note(buff->GetDefine().Name);
        }
        return TakeJournal();
    }

    Actor& Wolf = Spawn("Wolf");
};

TEST_F(ActorBuffs, ASingleBuffRestartsItsDurationInsteadOfStacking) {
    ASSERT_NE(Wolf.AddBuff("Once"), nullptr);
    Step(2);
    // Null here means that no new buff was made. The one already held starts its time afresh: it
    // outlives two more steps and ends with the third, whereas without the restart it would have
    // ended on the way.
    EXPECT_EQ(Wolf.AddBuff("Once"), nullptr);
    Step(2);
    EXPECT_EQ(Add({"Unknown"}), "Once");
    Step();
    EXPECT_FALSE(Wolf.ExistsBuffDefine("Once"));
    // A definition once held gives an empty list after its buffs have ended, and one that was not
    // held gives null.
    EXPECT_TRUE(Wolf.GetBuffsByDefineName("Once")->IsEmpty());
    EXPECT_EQ(Wolf.GetBuffsByDefineName("Ward"), nullptr);
}

TEST_F(ActorBuffs, ACategoryIsReplacedEvenByABuffThatIsThenExcluded) {
    // The second "Stance" removes the first and goes to the end. "Habit" stays although it is of
    // the same category, since it does not have the replacing flag itself.
    EXPECT_EQ(Add({"Habit", "Stance", "Ward", "Stance"}), "Habit Ward Stance");
    // "Hex" first clears "Stance" out of the category and is then kept out by "Ward", so both are
    // missing afterwards.
    EXPECT_EQ(Add({"Hex"}), "Habit Ward");
    EXPECT_TRUE(Wolf.ExistsBuffCategory("Pose"));
}

TEST_F(ActorBuffs, AnExcluderExpelsAndKeepsOutAllButThoseThatIgnoredIt) {
    // One draw for each buff with an exclude tag, that is two for "Poison" and one for "Doom",
    // even though no excluder is present yet. "Habit" draws nothing.
    EXPECT_EQ(CountDraws([&] { Add({"Poison", "Habit", "Doom", "Poison"}); }), 3);
    // "Jinx" expels both poisons but not itself, although it carries the tag it excludes. "Doom"
    // has ignored the tag and stays.
    EXPECT_EQ(Add({"Jinx"}), "Habit Doom Jinx");
    // "Ward" expels "Jinx" and keeps "Poison" out, while a second "Doom" gets in. Once "Ward" is
    // destroyed, "Poison" can join again.
    EXPECT_EQ(Add({"Ward", "Poison", "Doom"}), "Habit Doom Ward Doom");
    Wolf.GetBuff("Ward")->Destroy();
    EXPECT_EQ(Add({"Poison"}), "Habit Doom Doom Poison");
}

TEST_F(ActorBuffs, TheTypeTestIsForTheExactClass) {
    AddDefines<BuffDefine, DazeBuff>(R"({"Daze": {}})");
    Wolf.AddBuff("Daze");
    EXPECT_TRUE(Wolf.ExistsBuffType<DazeBuff>());
    // The test for the base class Buff fails too, as a derived buff does not count as one.
    EXPECT_FALSE(Wolf.ExistsBuffType<StopAIWalkBuff>() || Wolf.ExistsBuffType<Buff>());
}

TEST_F(ActorBuffs, NoBuffIsReturnedThatHasEndedAndNoneJoinsAnActorThatHas) {
    // The buff is destroyed while its own arrival is being announced, so the caller must get null
    // and not a buff that has ended.
    Subscription fleeting = Wolf.OnBuffAdded.Subscribe([](Actor&, Buff& buff) { buff.Destroy(); });
    EXPECT_EQ(Wolf.AddBuff("Habit"), nullptr);
    fleeting.Reset();

    // The buff is still listed when it ends its carrier, whose tear-down tries to add another.
    Buff* const fatal = Wolf.AddBuff("Habit");
    // Gives the tear-down a further buff to remove, so that the handler in the next line is called
    // on an actor already ending.
    Wolf.AddBuff("Ward");
    Wolf.OnBuffRemoved += [](Actor& self, Buff&) { EXPECT_EQ(self.AddBuff("Ward"), nullptr); };
    const Subscription end = fatal->OnDestroy.Subscribe([this](Buff&) { Wolf.Destroy(); });
    fatal->Destroy();
    EXPECT_EQ(Add({"Habit"}), "");
}

class ActorAttachments : public ActorTest {
protected:
    ActorAttachments() {
        AddDefines<SkillDefine, Skill>(R"({"Bite": {}, "Claw": {}, "Howl": {}})");
        AddDefines<HaloDefine, Halo>(R"({"Aura": {}})");
        AddDefines<LinkDefine, Link>(R"({"Leash": {}})");
        AddDefines<RingDefine, Ring>(R"({"Wave": {}})");
        AddDefines<DartDefine, ForwardDart>(R"({"Hook": {}})");
        AddDefines<BuffDefine, Buff>(R"({"Mark": {}})");
        // The unknown skill "Nothing" is passed over, which leaves "Howl" as the one special
        // skill.
        AddActors(
            R"({"Alpha": {"NormalSkill": "Bite", "SpecialSkills": ["Nothing", "Howl"], "Halos": ["Aura"]}})");
    }

    static TargetTracker* Point() { return FixedTargetTracker::Create({0, 0, 9}); }
};

TEST_F(ActorAttachments, SkillsAreReplacedAddedAndRemoved) {
    Actor& alpha = Spawn("Alpha");
    alpha.OnSkillAdded += [this](Actor&, Skill& skill) { Note("+" + skill.GetDefine().Name); };
    alpha.OnSkillRemoved += [this](Actor&, Skill& skill) { Note("-" + skill.GetDefine().Name); };
    // The empty name and the skill already in place change nothing and raise no event. Only "Claw"
    // gives a removal followed by an addition.
    for (const char* name : {"", "Bite", "Claw"}) {
        alpha.ReplaceNormalSkill(name);
    }
    Skill* const added = alpha.AddSpecialSkill("Bite");
    alpha.RemoveSpecialSkill(alpha.GetSpecialSkillByDefineName("Howl"));
    // "Claw" is the normal skill and is not found among the special ones, so this call removes
    // nothing.
    alpha.RemoveSpecialSkill(alpha.GetSpecialSkillByDefineName("Claw"));
    EXPECT_THAT(alpha.GetSpecialSkills(), testing::ElementsAre(added));
    EXPECT_TRUE(alpha.GetNormalSkill()->IsNormal());

    // The journal is read after the destruction, which shows that the tear-down ends skills
    // without announcing them as removed.
    alpha.Destroy();
    EXPECT_EQ(TakeJournal(), "-Bite +Claw +Bite -Howl");
}

TEST_F(ActorAttachments, TheTearDownEndsHalosLinksBuffsRingsAndThenSkills) {
    Actor& alpha = AddActor("Alpha");
    Skill& bite = *alpha.GetNormalSkill();
    // The actor has been added but not born, and until then takes neither halos nor rings. The
    // halo in the journal below comes from its definition.
    EXPECT_FALSE(alpha.AddHalo("Aura") || alpha.AddRing("Wave", bite, {}));
    EXPECT_EQ(alpha.AddLink("Nothing", true, Point(), Point()), nullptr);
    alpha.Born();
    alpha.AddRing("Wave", bite, {});
    alpha.AddBuff("Mark");
    alpha.AddLink("Leash", true, Point(), nullptr);

    Watch(alpha.OnHaloRemoved, "halo");
    Watch(alpha.OnLinkRemoved, "link");
    Watch(alpha.OnBuffRemoved, "buff");
    Watch(alpha.OnRingRemoved, "ring");
    Watch(bite.OnDestroy, "normal");
    Watch(alpha.GetSpecialSkills().at(0)->OnDestroy, "special");
    alpha.Destroy();
    EXPECT_EQ(TakeJournal(), "halo link buff ring special normal");
}

TEST_F(ActorAttachments, OnlyItsOwnerHearsOfADartAndOnlyOneDartCarriesAnActor) {
    Actor& owner = Spawn("Wolf");
    Actor& prey = Spawn("Wolf", 1);
    Watch(owner.OnDartAdded, "fired");
    Watch(owner.OnDartRemoved, "gone");
    Watch(prey.OnDartAdded, "overheard");
    // Both darts belong to the owner. The prey listens as well, and "overheard" must not turn up
    // in the journal.
    Dart* const hook = GetFight().AddDart("Hook", owner, nullptr, {}, Point(), 0);
    Dart* const other = GetFight().AddDart("Hook", owner, nullptr, {}, Point(), 0);

    ASSERT_TRUE(hook && other);

    prey.Jackup(5, 1);
    // Attaching ends the jump-up already under way, and a fallback asked for while attached does
    // not start.
    EXPECT_TRUE(prey.AttachDart(hook));
    EXPECT_FALSE(prey.AttachDart(other) || prey.DetachDart(other));
    prey.Fallback(5, Vector3::Back, 1);
    EXPECT_FALSE(prey.IsJackupStarted() || prey.IsFallbackStarted() || prey.CanMove());

    // Lifts the prey to height 4, so that the end of its dart is seen to put it back on the ground
    // at height 0.
    prey.GetNode().SetPosition({1, 4, 1});
    hook->Destroy();
    EXPECT_EQ(PositionOf(prey), Vector3(1, 0, 1));
    EXPECT_TRUE(prey.CanMove());
    EXPECT_THAT(owner.GetDarts(), testing::ElementsAre(other));
    EXPECT_EQ(TakeJournal(), "fired fired gone");
    // Destroyed after the journal was read, which is why one "gone" stands against two "fired".
    other->Destroy();
}

} // namespace
} // namespace Wallkeep::AppCore
