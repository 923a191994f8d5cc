/*
 * Checks how an actor's state and skills choose the clip that its view plays, and how three kinds
 * of animation player carry that out. Models are described in JSON, one for each kind: named
 * clips, an animation graph with layers, and frames baked for the GPU. The actor tests change
 * state or raise skill events, let time pass and read back the clips that play with their speed.
 * The player tests drive a placed model directly and read graph weights or the frame number
 * written for the material.
 */
#include "platform/engine/animation_graph.h"
#include "platform/engine/clip_player.h"
#include "presentation/animation/actor_animator.h"
#include "presentation/animation/animation_player.h"
#include "presentation/animation/gpu_vertex_animation.h"
#include "tests/presentation/view_fixture.h"

namespace Wallkeep::Presentation {
namespace {

using Engine::AnimationGraph;
using Models::CharacterType;

// Born lasts 0.4 s and is followed by the state's clip. Bite is far longer than the skill that
// uses it, so a test that sees it end knows that the skill's time ended it.
constexpr const char* ClipModel = R"({"Components": [
    {"Type": "Brightmoor.LegcyAnimationPlayer", "_animation": ""},
    {"Type": "Engine.ClipPlayer", "Clips": [
        {"Name": "Idle", "IsLooping": true}, {"Name": "Walk", "IsLooping": true},
        {"Name": "Born", "Length": 0.4}, {"Name": "Die"}, {"Name": "Bite", "Length": 5}]}]})";

/// "Roar" is a name without a clip.
constexpr const char* GraphModel = R"({"Components": [{"Type": "Engine.Animator"},
    {"Type": "Fighting.PlayableAnimatorPlayer", "m_animator": "", "m_avatarMask": ["Arms"],
     "m_genericClipsName": ["Idle", "Walk", "Born", "Roar"],
     "m_genericClips": [{"IsLooping": true}, {"IsLooping": true}, {"Length": 0.5}],
     "m_overrideClipName": ["Bite"], "m_overrideClip": [{"Length": 0.5, "IsLooping": true}]}]})";

// Die and Bite share rate and duration but not their number of frames, which decides the frame
// they end on. Void has no end and no frame count.
constexpr const char* BakedModel = R"({"Components": [
    {"Type": "Fighting.GPUVertexAnimPlayer", "m_animation": ""},
    {"Type": "Engine.MeshRenderer", "FurtherMaterials": [{}]},
    {"Type": "VAT.GPUVertexAnimation", "m_MeshRenderer": "", "m_GPUVertexAnimationConfig": {"clips": [
        {"name": "Walk", "startFrame": 30, "endFrame": 49, "frameCount": 20, "fps": 30, "isLoop": true},
        {"name": "Die", "startFrame": 50, "endFrame": 54, "frameCount": 5, "fps": 8, "duration": 0.5},
        {"name": "Bite", "startFrame": 60, "endFrame": 63, "frameCount": 4, "fps": 8, "duration": 0.5},
        {"name": "Void", "startFrame": 70, "fps": 8, "isLoop": true}]}}]})";

class AnimatorTest : public ViewFixture {
protected:
    AnimatorTest() {
        Resources.Add("View", ClipModel);
        Resources.Add("Skinned", GraphModel);
        // Front and back time add up to 0.5 s, the time for which the skill holds its clip at
        // normal speed.
        DefineSkill("Bite", R"("FireAction": "Bite", "FrontTime": 0.2, "BackTime": 0.3)");
        DefineActor("Wolf", R"("NormalSkill": "Bite", "WalkRateFactor": 1.5, "DiedTime": 1)");
    }

    /// The clips that play, as "Walk x1.5".
    static std::string Playing(const Actor& actor) {
        std::string text;
        for (const auto& clip : Find<Engine::ClipPlayer>(actor).Clips) {
            text += clip.IsPlaying() ? Format("{0} x{1}", clip.Name, clip.Speed) : "";
        }
        return text;
    }
};

TEST_F(AnimatorTest, ShowsEachStateAtItsSpeed) {
    Actor& wolf = AddActor("Wolf");
    EXPECT_EQ(Playing(wolf), "");
    wolf.Born();
    EXPECT_EQ(Playing(wolf), "Idle x1") << "a view that was ready before the birth skips its clip";
    wolf.WalkTo({0, 0, 20});
    EXPECT_EQ(Playing(wolf), "Walk x1.5");
    Boost(wolf, CharacterType::WalkRate, 2.0f);
    // The boost reaches the walk clip while it is already playing.
    EXPECT_EQ(Playing(wolf), "Walk x3");
    wolf.SetState(ActorState::Easy);
    EXPECT_EQ(Playing(wolf), "Idle x1");
    wolf.Died();
    EXPECT_EQ(Playing(wolf), "Die x1");
}

TEST_F(AnimatorTest, AViewThatComesAfterTheBirthPlaysItFirst) {
    Resources.HoldLoads();
    Actor& wolf = Spawn("Wolf");
    // This actor is gone before its view arrives, and completing its load must do no harm.
    Spawn("Wolf").Destroy();
    Resources.CompleteLoads();
    // Born lasts 0.4 s from the arrival of the view: it still plays at 0.38 s and has given way to
    // Idle at 0.42 s.
    Wait(0.38f);
    EXPECT_EQ(Playing(wolf), "Born x1");
    Wait(0.04f);
    EXPECT_EQ(Playing(wolf), "Idle x1");
}

TEST_F(AnimatorTest, ANormalAttackFollowsTheAttackSpeedAndThenGivesWayToTheState) {
    Actor& wolf = Spawn("Wolf");
    Actor& prey = Spawn("Wolf", 1, {0, 0, 1});
    Boost(wolf, CharacterType::AttackSpeed, 1.0f);
    ASSERT_EQ(wolf.GetNormalSkill()->Fire(prey), AppCore::FightCode::Success);
    Wait(0.02f);
    // After 0.02 s a weight of 0.4 means a linear fade-in of 0.05 s.
    EXPECT_NEAR(Find<Engine::ClipPlayer>(wolf).FindClip("Bite")->GetWeight(), 0.4f, 1e-4f);
    // At double speed the 0.5 s of the skill shrink to 0.25 s. The clip is still there at 0.24 s
    // and gone at 0.26 s.
    Wait(0.22f);
    EXPECT_EQ(Playing(wolf), "Bite x2");
    Wait(0.02f);
    EXPECT_EQ(Playing(wolf), "Idle x1");
}

TEST_F(AnimatorTest, AnotherSkillPlaysAtNormalSpeedAndHoldsBackTheWalkSpeed) {
    Actor& wolf = Spawn("Wolf");
    Boost(wolf, CharacterType::AttackSpeed, 1.0f);
    Skill& special = *wolf.AddSpecialSkill("Bite");
    wolf.WalkTo({0, 0, 20});
    // The event is raised directly, without firing the skill, so only the animation side is
    // exercised.
    wolf.OnSkillEnterFront(wolf, special);
    Wait(0.48f);
    // The new walk speed must not touch the bite that is playing. It shows at 0.52 s, when the
    // skill's 0.5 s are over and Walk returns at x3.
    Boost(wolf, CharacterType::WalkRate, 2.0f);
    EXPECT_EQ(Playing(wolf), "Bite x1");
    Wait(0.04f);
    EXPECT_EQ(Playing(wolf), "Walk x3");

    wolf.OnSkillEnterFront(wolf, special);
    // A cancel brings the state's clip back at once, without waiting for the rest of the 0.5 s.
    wolf.OnSkillCancel(wolf, special);
    EXPECT_EQ(Playing(wolf), "Walk x3");
}

TEST_F(AnimatorTest, ASkillWithoutTimeIsNeverReplacedByTheState) {
    // With neither front nor back time there is no moment at which to return to the state, so the
    // clip is left to play.
    DefineSkill("Snap", R"("FireAction": "Bite")");
    Actor& wolf = Spawn("Wolf");
    wolf.OnSkillEnterFront(wolf, *wolf.AddSpecialSkill("Snap"));
    Wait(1.0f);
    EXPECT_EQ(Playing(wolf), "Bite x1");
}

TEST_F(AnimatorTest, ASwapReleasesTheOldPlayerAtOnce) {
    Actor& wolf = Spawn("Wolf");
    wolf.LoadTemplate("Skinned");
    EXPECT_EQ(AnimationGraph::GetLiveCount(), 1);
    EXPECT_TRUE(Find<AnimationPlayer>(wolf).IsPlaying("Idle")) << "it knows no length for Born";
    wolf.OnSkillEnterFront(wolf, *wolf.GetNormalSkill());

    Resources.Add("Slow", ClipModel);
    Resources.HoldLoads();
    wolf.LoadTemplate("Slow");
    // The old graph must go when the swap begins, not when the new view arrives, as the load is
    // still held here.
    EXPECT_EQ(AnimationGraph::GetLiveCount(), 0);
    // The skill's 0.5 s run out while there is no player. The new view must then show the current
    // state, neither the old bite nor a birth.
    Wait(0.6f);
    wolf.WalkTo({0, 0, 20});
    Resources.CompleteLoads();
    EXPECT_EQ(Playing(wolf), "Walk x1.5");
}

using AnimationPlayerTest = ViewFixture;

TEST_F(AnimationPlayerTest, AGraphShowsOneClipOnEachLayer) {
    SceneObject& model = Place(GraphModel);
    AnimationPlayer& player = *model.GetComponent<AnimationPlayer>();
    player.Init();
    const AnimationGraph& graph = *model.GetComponent<Engine::Animator>()->GetGraph();
    // Lists layer by layer the time of each clip that has weight, and a dash for the others. The
    // first three entries are Idle, Walk and Born on the base layer, the fourth is Bite on the
    // upper one. Roar has no entry, as it has no clip.
    const auto describe = [&] {
        std::string text;
        for (const auto& layer : graph.Layers) {
            for (const auto& node : layer.Mixer) {
                text += node.Weight > 0.0f ? Format("{0:F2} ", node.Time) : "- ";
            }
        }
        return text;
    };
    EXPECT_THAT(graph.Layers.at(1).Mask, testing::ElementsAre("Arms"));
    player.SetSpeed(3.0f);
    Wait(2.0f);
    // Two seconds advance the clip by 2.00 in spite of the speed of 3, so a graph player does not
    // scale its clips.
    EXPECT_EQ(describe(), "2.00 - - - ");
    EXPECT_TRUE(player.IsPlaying("Idle"));

    player.Play("Bite");
    Wait(0.25f);
    player.CrossFade("Walk", 0.1f);
    player.Play("Roar");
    player.Play("Unknown");
    // Walk has replaced Idle completely although a fade of 0.1 s was asked for. The two names
    // without a clip changed nothing, and Bite runs on above the base layer.
    EXPECT_EQ(describe(), "- 0.00 - 0.25 ");
    EXPECT_TRUE(player.IsPlaying("Bite"));
    Wait(0.3f);
    EXPECT_FALSE(player.IsPlaying("Bite")) << "an upper clip ends even if it loops";

    player.Stop("Bite");
    EXPECT_EQ(describe(), "- 0.30 - - ");
    player.Stop();
    EXPECT_EQ(describe(), "- - - - ");
    player.Play();
    // Play without a name starts the last clip of both layers again from 0.
    EXPECT_EQ(describe(), "- 0.00 - 0.00 ");

    player.Clear();
    player.Play("Idle");
    EXPECT_FALSE(player.IsPlaying("Idle"));
}

TEST_F(AnimationPlayerTest, AClipModelStandsStillUntilItIsGivenASpeed) {
    SceneObject& model = Place(ClipModel);
    model.GetComponent<AnimationPlayer>()->Play("Walk");
    Wait(0.5f);
    // Play alone leaves the speed at zero, so half a second does not move the clip.
    EXPECT_EQ(model.GetComponent<Engine::ClipPlayer>()->FindClip("Walk")->GetTime(), 0.0f);
}

class BakedAnimationTest : public ViewFixture {
protected:
    /// The frames that the second material shows after each of `count` engine frames.
    std::vector<float> Watch(int count, float seconds) {
        std::vector<float> frames;
        for (int i = 0; i < count; ++i) {
            // The second argument makes the whole wait a single engine frame. A result of -1 means
            // that the block holds no frame number.
            Wait(seconds, seconds);
            frames.push_back(Block.FindFloat("_FrameIndex").value_or(-1.0f));
        }
        return frames;
    }

    SceneObject& Model = Place(BakedModel);
    AnimationPlayer& Player = *Model.GetComponent<AnimationPlayer>();
    Engine::MaterialPropertyBlock& Block =
        Model.GetComponent<Engine::Renderer>()->GetSlotPropertyBlock(1);
};

TEST_F(BakedAnimationTest, LoopsAtItsSpeedAndWritesOnlyChanges) {
    // The first frame shows the start, 30. After 0.5 s at 30 fps it is 30 + 15 = 45, and after 1 s
    // the 30 frames wrap at 20 to give 40.
    EXPECT_THAT(Watch(3, 0.5f), testing::ElementsAre(30, 45, 40));
    Player.SetAnimationSpeed("Walk", 2.0f);
    Player.SetAnimationSpeed("Unknown", 7.0f);
    // At double speed 0.25 s adds 15 frames: 10 + 15 wraps to 5, shown as 35, and the next 15 wrap
    // to 0, shown as 30.
    EXPECT_THAT(Watch(2, 0.25f), testing::ElementsAre(35, 30));
    for (const float frozen : {0.0f, std::nanf("")}) {
        Player.SetSpeed(frozen);
        Watch(1, 0.25f);
        // The cleared block stays empty because a frozen clip keeps its frame and nothing is
        // written again. NaN has to count as frozen too.
        Block.Clear();
        EXPECT_THAT(Watch(2, 0.25f), testing::ElementsAre(-1, -1));
    }
}

TEST_F(BakedAnimationTest, AClipThatDoesNotLoopEndsOnTheFrameOfItsDuration) {
    Player.CrossFade("Die", 0.1f);
    EXPECT_FALSE(Player.IsPlaying("Die")) << "its first frame is not shown yet";
    EXPECT_THAT(Watch(2, 0.25f), testing::ElementsAre(50, 52));
    EXPECT_TRUE(Player.IsPlaying("Die"));
    // Play does not restart a clip that is still running: it goes on from 52 to 54, 4 frames after
    // 50, and stays there. Once the clip has ended, the same call starts it again from 50.
    Player.Play();
    EXPECT_THAT(Watch(2, 0.25f), testing::ElementsAre(54, 54));
    EXPECT_FALSE(Player.IsPlaying("Die"));
    Player.Play();
    EXPECT_THAT(Watch(2, 0.25f), testing::ElementsAre(50, 52));
    // Stop halts whatever plays, even under another name: Die stays on 52, where 0.25 s more would
    // have brought 54.
    Player.Stop("Walk");
    EXPECT_THAT(Watch(1, 0.25f), testing::ElementsAre(52));

    Player.Play("Bite");
    // The duration of 0.5 s at 8 fps leads to frame 4, which wraps in a clip of 4 frames, so Bite
    // ends on 60 and not on 63.
    EXPECT_THAT(Watch(4, 0.25f), testing::ElementsAre(60, 62, 60, 60));
}

TEST_F(BakedAnimationTest, ClipsAndModelsWithoutFramesAreHarmless) {
    Player.Play("Void");
    auto& empty = *Place(R"({"Components": [{"Type": "Engine.MeshRenderer"},
                                            {"Type": "VAT.GPUVertexAnimation", "m_MeshRenderer": ""}]})")
                       .GetComponent<GPUVertexAnimation>();
    empty.Play();
    // A looping clip without a frame count stays on its first frame.
    EXPECT_THAT(Watch(2, 0.25f), testing::ElementsAre(70, 70));
    EXPECT_FALSE(empty.IsPlaying(""));
}

} // namespace
} // namespace Wallkeep::Presentation
