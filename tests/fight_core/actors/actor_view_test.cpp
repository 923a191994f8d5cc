/*
 * Checks what an actor shows while engine time passes: gliding, turning, falling back at death and
 * playing clips. Frames are paused, so StepEngine moves the views by a given number of seconds
 * while the logic stands still; the test of kills lifts the pause and calls Step. Where a test
 * attaches a view component by hand, it calls Init with the actor before anything else touches the
 * view.
 */
#include "fight_core/actors/actor_animation.h"
#include "fight_core/actors/actor_look_at.h"
#include "fight_core/actors/actor_moving.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/skills/skill.h"
#include "platform/engine/clip_player.h"
#include "tests/fight_core/actors/actor_test.h"

namespace Wallkeep::AppCore {
namespace {

/// The logic stands still unless a test lets it run, so only the views move.
class ActorView : public ActorTest {
protected:
    ActorView() {
        Resources.Add("FoxModel", R"({"Components": [{"Type": "Engine.ClipPlayer", "Clips": [
            {"Name": "Born"}, {"Name": "Idle", "IsLooping": true}, {"Name": "Walk", "IsLooping": true},
            {"Name": "Die"}, {"Name": "Snap"}]}]})");
        AddDefines<SkillDefine, Skill>(R"({"Bite": {"FireAction": "Snap"}})");
        AddActors(R"({
          "Fox": {"EntityTemplate": "FoxModel", "Radius": 2, "LookAtRate": 180, "WalkRateFactor": 3, "NormalSkill": "Bite",
                  "DiedTime": 1, "IsDiedFallback": true, "DiedFallbackDistance": 2, "DiedFallbackTime": 0.1,
                  "BaseCharacters": {"WalkRate": 5, "AttackSpeed": 1}},
          "Sprite": {"ECSActorPath": "sprites/bat"}})");
        GetFight();
        FightCoreHelper::Instance().IsSimulator = false;
        Frames.Pause = true;
    }
};

TEST_F(ActorView, GlidesAfterTheNode) {
    Actor& fox = Spawn("Fox", 0, {1, 0, 0});
    // The scale is twice the Radius of 2.
    EXPECT_EQ(fox.GetTransform()->GetLocalScale().X, 4);
    // The second argument is a speed: 20 units a second for 0.1 s carries the transform from z 0
    // to z 2.
    fox.GetNode().SetPosition({1, 0, 10}, 20);
    StepEngine(0.1f);
    EXPECT_THAT(fox.GetTransform()->GetPosition(), IsNear(1, 0, 2));

    // The root is fetched before Destroy, because the component on it must have let go of its
    // actor afterwards.
    const SceneObject* const root = fox.GetSceneObject();
    fox.Destroy();
    EXPECT_EQ(root->GetComponent<ActorMoving>()->GetEntity(), nullptr);
}

TEST_F(ActorView, HasNoComponentsInTheSimulatorOrForAnOutsideRenderer) {
    EXPECT_EQ(Spawn("Sprite").GetSceneObject()->GetComponent<ActorMoving>(), nullptr);
    FightCoreHelper::Instance().IsSimulator = true;
    EXPECT_EQ(Spawn("Fox").GetSceneObject()->GetComponent<ActorMoving>(), nullptr);
}

TEST_F(ActorView, ShowsATemplateThatIsNamedLikeItsDefine) {
    AddActors(R"({"FoxModel": {"EntityTemplate": "FoxModel"}})");
    const Actor& fox = Spawn("FoxModel");
    EXPECT_NE(fox.GetTemplate()->GetComponentInChildren<Engine::ClipPlayer>(true), nullptr);
}

TEST_F(ActorView, TurnsAtItsRateByExactlyTheAngleOrSnaps) {
    Actor& fox = Spawn("Fox");
    const auto forwardAfter = [&](int tenths) {
        for (int i = 0; i < tenths; ++i) {
            StepEngine(0.1f);
        }
        return fox.GetTransform()->GetForward();
    };
    fox.SetDirection(Vector3::Left);
    // A LookAtRate of 180 turns 18 degrees in 0.1 s, and sin 18 is 0.309, cos 18 is 0.951. With
    // six more steps the rate would allow 126 degrees, but the turn has to end at exactly 90.
    EXPECT_THAT(forwardAfter(1), IsNear(-0.309, 0, 0.951));
    EXPECT_THAT(forwardAfter(6), IsNear(-1, 0, 0));

    fox.SetDirection(Vector3::Right);
    EXPECT_THAT(forwardAfter(5), IsNear(0, 0, 1));
    // At the rate, two steps would turn only 36 degrees. Facing the opposite way by then shows
    // that a direction given to the node without a rate is taken over at once.
    fox.GetNode().SetDirection(Vector3::Back);
    EXPECT_THAT(forwardAfter(2), IsNear(0, 0, -1));
}

TEST_F(ActorView, AFlatViewFollowsOnlyTheFacingsThatSnap) {
    Actor& sprite = Spawn("Sprite");
    auto& lookAt = sprite.GetSceneObject()->AddComponent<Actor2DLookAt>();
    lookAt.Init(sprite);
    sprite.GetNode().SetDirection(Vector3::Left);
    // This facing comes with a rate, so the flat view ignores it and keeps the left one set just
    // before.
    sprite.GetNode().SetDirection(Vector3::Back, 90);
    StepEngine(0.1f);
    EXPECT_THAT(lookAt.GetActorForward(), IsNear(-1, 0, 0));
}

TEST_F(ActorView, OnlyAKillByASkillKnocksTheBodyBackInSight) {
    AddDefines<BuffDefine, Buff>(R"({"Burn": {}})");
    Actor& bitten = Spawn("Fox");
    Actor& burnt = Spawn("Fox");
    const DamageSource bite{.Skill = bitten.GetNormalSkill()};
    EXPECT_EQ(bite.ToString(), "Bite");
    bitten.Kill(burnt, bite);
    // The source names a skill and a buff, and the buff decides: burnt neither moves nor stays
    // visible.
    burnt.Kill(burnt, {.Skill = bite.Skill, .Buff = burnt.AddBuff("Burn")});
    Frames.Pause = false;
    // Six frames are 0.2 s, which covers the fallback of 0.1 s and stays well below the DiedTime
    // of 1 s.
    Step(6);
    EXPECT_THAT(PositionOf(bitten), IsNear(0, 0, -2));
    EXPECT_TRUE(bitten.GetTemplate()->IsActive());
    EXPECT_EQ(PositionOf(burnt), Vector3::Zero);
    EXPECT_FALSE(burnt.GetTemplate()->IsActive());
}

TEST_F(ActorView, PlaysTheClipsOfStatesAndWindUpsAtTheActorsSpeeds) {
    // AddActor leaves the birth to the test, so the animation is attached before Born changes the
    // state.
    Actor& fox = AddActor("Fox");
    auto& animation = fox.GetSceneObject()->AddComponent<ActorAnimation>();
    animation.Init(fox);
    fox.SetAnimation(&animation);
    auto* const player = fox.GetSceneObject()->GetComponentInChildren<Engine::ClipPlayer>();
    ASSERT_NE(player, nullptr);

    fox.Born();
    EXPECT_TRUE(player->IsPlaying("Born"));
    fox.WalkTo({0, 0, 9});
    fox.GetCharacters().SetWalkRate(10);
    StepEngine(0.1f);
    // WalkRateFactor 3 times the current rate 10 over the base rate 5 gives speed 6, hence 0.6 s
    // of clip after 0.1 s.
    EXPECT_FLOAT_EQ(player->FindClip("Walk")->GetTime(), 0.6f);

    fox.GetCharacters().SetAttackSpeed(0.5f);
    fox.OnSkillEnterFront(fox, *fox.GetNormalSkill());
    StepEngine(0.075f);
    // Halving the attack speed value doubles the clip's speed, so 0.075 s plays 0.15 s. The weight
    // shows the clip half faded in by then.
    EXPECT_FLOAT_EQ(player->FindClip("Snap")->GetTime(), 0.15f);
    EXPECT_FLOAT_EQ(player->FindClip("Snap")->GetWeight(), 0.5f);
    fox.OnSkillEnterFront(fox, *fox.GetNormalSkill());
    EXPECT_EQ(player->FindClip("Snap")->GetTime(), 0);
    EXPECT_FALSE(player->IsPlaying("Walk"));
    // The fox's state is still Walk, so a cancelled wind-up falls back to that clip.
    fox.OnSkillCancel(fox, *fox.GetNormalSkill());
    EXPECT_TRUE(player->IsPlaying("Walk"));

    fox.Died(fox, {.Skill = fox.GetNormalSkill()});
    EXPECT_TRUE(player->IsPlaying("Die"));
    fox.Destroy();
    EXPECT_FALSE(fox.OnStateChanged.HasHandlers());
}

} // namespace
} // namespace Wallkeep::AppCore
