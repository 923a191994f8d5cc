/*
 * Launches rings from a wolf and checks when they strike, whom they strike and what ends them.
 * AddRing turns a JSON fragment into a define and casts it through the fixture's skill; the tests
 * then step the fight and compare recorded events. Several handlers destroy or move something in
 * the middle of a step, so those tests depend on the order in which targets are struck.
 */
#include "fight_core/rings/ring.h"

#include <vector>

#include "app_client/scene_object_pool.h"
#include "fight_core/skills/skill_kinds.h"
#include "tests/fight_core/actors/actor_test.h"

namespace Wallkeep::AppCore {
namespace {

using testing::ElementsAre;

class RingTest : public ActorTest {
protected:
    RingTest() {
        AddDefines<SkillDefine, ShortSkill>(
            R"({"Nova": {"UnionType": "NotSame", "TargetType": "Monster", "FixedDamage": 10}})");
        Owner = &Spawn("Wolf");
        Nova = Owner->AddSpecialSkill("Nova");
    }

    // The define has the same name on each call, so the latest fields replace the earlier ones. An
    // empty string is valid and leaves the defaults.
    Ring& AddRing(const std::string& fields) {
        AddDefines<RingDefine, Ring>(R"({"Wave": {)" + fields + "}}");
        return Require(Owner->AddRing("Wave", *Nova, {}), "The ring");
    }

    Actor* Owner = nullptr;
    Skill* Nova = nullptr;
};

// The radius changes by a third of a unit per frame, so growing from 1 it reaches the body in
// frame 5, at 1 + 5/3 = 2.67. The way back starts at 5 and hits at once in frame 14. A ring with
// MaxTimes goes one frame after its last pass; without it, or with equal radii, the loop runs to
// its limit of 50.
TEST_F(RingTest, AttacksEachTargetInItsDiscOncePerPass) {
    // A pass over 4 units takes 13 frames. The wolf's body begins at 2.5.
    const struct {
        std::string Fields;
        std::vector<int> HitFrames;
        int LastFrame;
    } cases[] = {
        {R"("BeginRadius": 1, "EndRadius": 5, "Speed": 10, "MaxTimes": 1)", {5}, 14},
        {R"("BeginRadius": 1, "EndRadius": 5, "Speed": 10, "MaxTimes": 2)", {5, 14}, 27},
        {R"("BeginRadius": 5, "EndRadius": 1, "Speed": 10, "MaxTimes": 2)", {1, 18}, 27},
        {R"("BeginRadius": 1, "EndRadius": 5, "Speed": 10)", {5, 14, 31, 40}, 50},
        {R"("BeginRadius": 4, "EndRadius": 4, "MaxTimes": 1)", {1}, 50},
    };
    Actor& wolf = Spawn("Wolf", 1, {0, 0, 3});
    for (const auto& [fields, hitFrames, lastFrame] : cases) {
        int frame = 0;
        std::vector<int> hits;
        const Subscription watch =
            wolf.OnDamagedBy.Subscribe([&](auto&&...) { hits.push_back(frame); });
        Ring& ring = AddRing(fields);
        while (!ring.IsDestroyed() && frame < 50) {
            ++frame;
            Step();
        }
        EXPECT_EQ(hits, hitFrames) << fields;
        EXPECT_EQ(frame, lastFrame) << fields;
        ring.Destroy();
        wolf.GetCharacters().ResetFullBlood();
    }
}

// The second step ends at 1.5 and not 1.67, so the radius is held at the end of the pass, and the
// turn follows in that same step.
TEST_F(RingTest, AnnouncesItsRadiusAndState) {
    Ring& ring = AddRing(R"("BeginRadius": 1, "EndRadius": 1.5, "Speed": 10, "MaxTimes": 2)");
    ring.OnRadiusChanged +=
        [&](Ring&, float, float radius) { Note(std::to_string(RoundToInt(radius * 100))); };
    Watch(ring.OnStateChanged, "turn");
    Step(4);
    EXPECT_EQ(TakeJournal(), "133 150 turn 117 100 turn");
    EXPECT_EQ(ring.GetState(), RingState::Finish);
}

TEST_F(RingTest, KillsACrowdThatSharesALeaf) {
    std::vector<Actor*> wolves;
    for (int i = 0; i < 6; ++i) {
        wolves.push_back(&Spawn("Wolf", 1, {2, 0, 2}));
        wolves.back()->GetCharacters().SetCurrentBlood(1);
    }
    // The first kill removes the third wolf while the ring is still going through the crowd, so it
    // must drop that target yet reach the ones after it.
    Owner->OnKill += [&](Actor&, Actor&, const DamageSource& source) {
        EXPECT_TRUE(source.Ring);
        wolves[2]->Destroy();
    };
    std::vector<Actor*> hit;
    AddRing(R"("BeginRadius": 5)").OnHit += [&](Ring&, Actor& target) { hit.push_back(&target); };
    Step();
    EXPECT_THAT(hit, ElementsAre(wolves[0], wolves[1], wolves[3], wolves[4], wolves[5]));
    EXPECT_TRUE(GetFight().GetActorsByUnion(1)->IsEmpty());
}

TEST_F(RingTest, SparesATargetThatAnEarlierHitMovesOutOfItsDisc) {
    Actor& first = Spawn("Wolf", 1);
    Actor& second = Spawn("Wolf", 1);
    Watch(second.OnDamagedBy, "second");
    const Subscription onHit = first.OnDamagedBy.Subscribe([&](auto&&...) {
        second.GetNode().SetPosition({0, 0, 9});
    });
    AddRing(R"("BeginRadius": 5, "EndRadius": 5)");
    Step();
    EXPECT_EQ(TakeJournal(), "");
    // Being spared does not count as a hit, so back inside the disc the wolf is struck in the same
    // pass, and once in two steps.
    second.GetNode().SetPosition({0, 0, 4});
    Step(2);
    EXPECT_EQ(TakeJournal(), "second");
}

TEST_F(RingTest, HitsWhomeverTheSearchOffersWithTheSelfFlag) {
    AddDefines<SkillDefine, ShortSkill>(R"({
        "Mend": {"UnionType": "Self"},
        "Rally": {"UnionType": "Same, Self", "TargetType": "Monster"}})");
    Actor& ally = Spawn("Wolf", Owner->GetUnion(), {0, 0, 2});
    const auto hitsOf = [&](std::string_view skill) {
        Nova = Owner->AddSpecialSkill(skill);
        std::vector<Actor*> hit;
        Ring& ring = AddRing(R"("BeginRadius": 5, "EndRadius": 5)");
        const Subscription watch =
            ring.OnHit.Subscribe([&](Ring&, Actor& target) { hit.push_back(&target); });
        Step();
        ring.Destroy();
        return hit;
    };
    EXPECT_THAT(hitsOf("Rally"), testing::UnorderedElementsAre(Owner, &ally));
    Owner->GetNode().SetPosition({0, 0, 9});
    EXPECT_THAT(hitsOf("Mend"), ElementsAre(Owner));
}

TEST_F(RingTest, HitsNothingOnceItOrItsSkillHasEnded) {
    Actor& first = Spawn("Wolf", 1);
    Watch(Spawn("Wolf", 1).OnDamagedBy, "second");
    const std::string pulse = R"("BeginRadius": 5, "EndRadius": 5, "Speed": 1)";
    Ring& doomed = AddRing(pulse);
    Subscription onHit = first.OnDamagedBy.Subscribe([&](auto&&...) { doomed.Destroy(); });
    Step(2);

    onHit = first.OnDamagedBy.Subscribe([&](auto&&...) { Owner->RemoveSpecialSkill(Nova); });
    const Ring& orphan = AddRing(pulse);
    Step();
    // The new skill must reuse the address of the removed one; the check then proves that the ring
    // is not fooled by a pointer that matches again.
    ASSERT_EQ(Owner->AddSpecialSkill("Nova"), Nova);
    onHit.Reset();
    Step(2);
    EXPECT_FALSE(orphan.IsDestroyed());
    EXPECT_EQ(TakeJournal(), "");
}

TEST_F(RingTest, EndsWhenItsOwnerWalksIsHurtOrDies) {
    const Ring& still = AddRing(R"("RemoveOnMove": true)");
    const Ring& fragile = AddRing(R"("RemoveOnDamage": true)");
    const Ring& lasting = AddRing("");
    Owner->WalkTo({0, 0, 9});
    EXPECT_TRUE(still.IsDestroyed());
    EXPECT_FALSE(fragile.IsDestroyed());
    Owner->Damage({.Attacker = Owner, .FixedDamage = 1}, {});
    EXPECT_TRUE(fragile.IsDestroyed());
    EXPECT_FALSE(lasting.IsDestroyed());
    // Keeps the dead owner, so the ring ends through the death and not through the owner's
    // removal.
    Owner->SetDestroyOnDied(false);
    Owner->Died();
    EXPECT_TRUE(lasting.IsDestroyed());
}

TEST_F(RingTest, ShowsItsEffectOutsideTheSimulator) {
    Resources.Add("Fx");
    AddRing(R"("ZoomInEffectRes": "Fx")");
    FightCoreHelper::Instance().IsSimulator = false;
    // The earlier ring is still alive, so a count of 1 means that it showed no effect as a
    // simulator.
    Ring& shown = AddRing(R"("ZoomInEffectRes": "Fx")");
    const int inUse = AppClient::SceneObjectPool::GetCountInUsing("Fx");
    shown.Destroy();
    EXPECT_EQ(inUse, 1);
    EXPECT_EQ(AppClient::SceneObjectPool::GetCountInUsing("Fx"), 0);
}

} // namespace
} // namespace Wallkeep::AppCore
